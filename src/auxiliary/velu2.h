#pragma once
// The U-value calculator of layered partitions.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm2 : public TForm {
public:
    TForm2();
};

extern TForm2* Form2;

} // namespace orvik
