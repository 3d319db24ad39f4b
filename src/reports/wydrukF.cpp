#include "reports/wydrukF.h"

namespace orvik {

TForm33* Form33 = nullptr;

TForm33::TForm33() : TForm("Form33")
{
    SetCaption("ORVIK F - podgląd wydruku");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
