#include "reports/wydrukU.h"

namespace orvik {

TForm50* Form50 = nullptr;

TForm50::TForm50() : TForm("Form50")
{
    SetCaption("ORVIK U - podgląd wydruku");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
