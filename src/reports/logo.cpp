#include "reports/logo.h"

namespace orvik {

TForm28* Form28 = nullptr;

TForm28::TForm28() : TForm("Form28")
{
    SetCaption("ORVIK - dane firmy");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
