#pragma once
// The air-exchange analysis: delete a room.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm11 : public TForm {
public:
    TForm11();
};

extern TForm11* Form11;

} // namespace orvik
