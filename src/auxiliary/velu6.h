#pragma once
// About the program.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm6 : public TForm {
public:
    TForm6();
};

extern TForm6* Form6;

} // namespace orvik
