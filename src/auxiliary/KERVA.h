#pragma once
// Vendor window: KERVA's insulation systems.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm34 : public TForm {
public:
    TForm34();
};

extern TForm34* Form34;

} // namespace orvik
