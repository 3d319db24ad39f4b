#pragma once
// The area calculator of walls, windows and doors.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm29 : public TForm {
public:
    TForm29();
};

extern TForm29* Form29;

} // namespace orvik
