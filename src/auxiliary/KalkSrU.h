#pragma once
// The mean-U calculator.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm37 : public TForm {
public:
    TForm37();
};

extern TForm37* Form37;

} // namespace orvik
