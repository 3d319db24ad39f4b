#include "optim/velu15.h"

namespace orvik {

TForm15* Form15 = nullptr;

TForm15::TForm15() : TForm("Form15")
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
