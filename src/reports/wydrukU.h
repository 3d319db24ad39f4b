#pragma once
// Print preview of the U-value calculation.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm50 : public TForm {
public:
    TForm50();
};

extern TForm50* Form50;

} // namespace orvik
