#pragma once
// The estimator of partition areas by building type.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm100 : public TForm {
public:
    TForm100();
};

extern TForm100* Form100;

} // namespace orvik
