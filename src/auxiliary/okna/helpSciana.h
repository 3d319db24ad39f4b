#pragma once
// Information window: U of external walls.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm25 : public TForm {
public:
    TForm25();
};

extern TForm25* Form25;

} // namespace orvik
