#pragma once
// The air-exchange analysis: add a window or door to a room.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm12 : public TForm {
public:
    TForm12();
};

extern TForm12* Form12;

} // namespace orvik
