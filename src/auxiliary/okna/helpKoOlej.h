#pragma once
// Information window: heat costs of a local oil boiler house.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm19 : public TForm {
public:
    TForm19();
};

extern TForm19* Form19;

} // namespace orvik
