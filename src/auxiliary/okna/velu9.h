#pragma once
// The splash window shown while the program creates its windows.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm9 : public TForm {
public:
    TForm9();

    TLabel* Label1;
    TProgressBar* ProgressBar1;
};

} // namespace orvik
