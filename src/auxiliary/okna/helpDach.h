#pragma once
// Information window: U of roofs.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm26 : public TForm {
public:
    TForm26();
};

extern TForm26* Form26;

} // namespace orvik
