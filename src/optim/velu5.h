#pragma once
// The choice of partitions to optimise and their economic data.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm5 : public TForm {
public:
    TForm5();
};

extern TForm5* Form5;

} // namespace orvik
