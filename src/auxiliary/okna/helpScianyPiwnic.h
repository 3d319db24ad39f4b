#pragma once
// Information window: U of basement walls.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm43 : public TForm {
public:
    TForm43();
};

extern TForm43* Form43;

} // namespace orvik
