#pragma once
// Information window: heat costs of a local coke boiler house.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm22 : public TForm {
public:
    TForm22();
};

extern TForm22* Form22;

} // namespace orvik
