#include "reports/wydruk.h"

namespace orvik {

TForm30* Form30 = nullptr;

TForm30::TForm30() : TForm("Form30")
{
    SetCaption("ORVIK - podgląd wydruku");
    SetClientSize(727, 500);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
