#include "reports/drukuj_do_UT.h"

namespace orvik {

TDrukujDoUT* DrukujDoUT = nullptr;

TDrukujDoUT::TDrukujDoUT() : TForm("DrukujDoUT")
{
    SetCaption("ORVIK - drukuj do iRu UT");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
