#include "auxiliary/velu4.h"

namespace orvik {

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm("Form4")
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
