#include "auxiliary/velu13.h"

namespace orvik {

TForm13* Form13 = nullptr;

TForm13::TForm13() : TForm("Form13")
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
