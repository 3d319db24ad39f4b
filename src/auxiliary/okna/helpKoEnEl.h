#pragma once
// Information window: heat costs of electric heating.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm8 : public TForm {
public:
    TForm8();
};

extern TForm8* Form8;

} // namespace orvik
