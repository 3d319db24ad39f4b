#pragma once
// Information window: heat costs of a local liquid-gas boiler house.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm18 : public TForm {
public:
    TForm18();
};

extern TForm18* Form18;

} // namespace orvik
