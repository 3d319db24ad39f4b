#pragma once
// Information window: the ventilation correction coefficients.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm40 : public TForm {
public:
    TForm40();
};

extern TForm40* Form40;

} // namespace orvik
