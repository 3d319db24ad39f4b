#pragma once
// The U-value calculator's delete-layer dialog.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm4 : public TForm {
public:
    TForm4();
};

extern TForm4* Form4;

} // namespace orvik
