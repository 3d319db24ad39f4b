#pragma once
// The ventilation air stream after thermo-modernisation.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm15 : public TForm {
public:
    TForm15();
};

extern TForm15* Form15;

} // namespace orvik
