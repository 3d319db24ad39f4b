#include "auxiliary/BASTERIN.h"

namespace orvik {

TForm35* Form35 = nullptr;

TForm35::TForm35() : TForm("Form35")
{
    SetCaption("ORVIK - rozwiązania firmy BASTERIN");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
