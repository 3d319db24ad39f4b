#pragma once
// The analysis of air exchange through window and door joints.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm10 : public TForm {
public:
    TForm10();
};

extern TForm10* Form10;

} // namespace orvik
