#pragma once
// The U-value calculator's layer entry from the material groups.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm3 : public TForm {
public:
    TForm3();
};

extern TForm3* Form3;

} // namespace orvik
