#pragma once
// Vendor window: BASTERIN's products.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm35 : public TForm {
public:
    TForm35();
};

extern TForm35* Form35;

} // namespace orvik
