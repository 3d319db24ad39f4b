#include "auxiliary/velu12.h"

namespace orvik {

TForm12* Form12 = nullptr;

TForm12::TForm12() : TForm("Form12")
{
    SetCaption("ORVIK");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
