#pragma once
// Information window: U of ceilings over a basement.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm27 : public TForm {
public:
    TForm27();
};

extern TForm27* Form27;

} // namespace orvik
