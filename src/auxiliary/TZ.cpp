#include "auxiliary/TZ.h"

namespace orvik {

TForm36* Form36 = nullptr;

TForm36::TForm36() : TForm("Form36")
{
    SetCaption("ORVIK - rozwiązania firmy TZ");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
