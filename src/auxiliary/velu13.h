#pragma once
// The air-exchange analysis: delete a window or door.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm13 : public TForm {
public:
    TForm13();
};

extern TForm13* Form13;

} // namespace orvik
