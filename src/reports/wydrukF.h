#pragma once
// Print preview of the area calculator.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm33 : public TForm {
public:
    TForm33();
};

extern TForm33* Form33;

} // namespace orvik
