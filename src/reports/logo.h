#pragma once
// The company's data and logo, printed on the reports.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm28 : public TForm {
public:
    TForm28();
};

extern TForm28* Form28;

} // namespace orvik
