#pragma once
// Information window: heat costs of a local coal boiler house.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm21 : public TForm {
public:
    TForm21();
};

extern TForm21* Form21;

} // namespace orvik
