#pragma once
// Materials found by the material search of the U-value calculator.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm7 : public TForm {
public:
    TForm7();
};

extern TForm7* Form7;

} // namespace orvik
