#pragma once
// Information window: district-heating costs.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm24 : public TForm {
public:
    TForm24();
};

extern TForm24* Form24;

} // namespace orvik
