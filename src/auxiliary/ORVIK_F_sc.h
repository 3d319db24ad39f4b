#pragma once
// The area calculator's wall data dialog.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm31 : public TForm {
public:
    TForm31();
};

extern TForm31* Form31;

} // namespace orvik
