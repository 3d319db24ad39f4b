#pragma once
// The area calculator's window and door data dialog.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm32 : public TForm {
public:
    TForm32();
};

extern TForm32* Form32;

} // namespace orvik
