#pragma once
// Information window: heat costs of a local gas boiler house.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm17 : public TForm {
public:
    TForm17();
};

extern TForm17* Form17;

} // namespace orvik
