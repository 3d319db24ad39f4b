#include "auxiliary/velu11.h"

namespace orvik {

TForm11* Form11 = nullptr;

TForm11::TForm11() : TForm("Form11")
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
