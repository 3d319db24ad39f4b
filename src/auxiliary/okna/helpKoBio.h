#pragma once
// Information window: heat costs of a local biomass boiler house.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm23 : public TForm {
public:
    TForm23();
};

extern TForm23* Form23;

} // namespace orvik
