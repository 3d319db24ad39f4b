#pragma once
// Print preview of the energy-analysis report.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm30 : public TForm {
public:
    TForm30();
};

extern TForm30* Form30;

} // namespace orvik
