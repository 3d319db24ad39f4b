#include "auxiliary/velu6.h"

namespace orvik {

TForm6* Form6 = nullptr;

TForm6::TForm6() : TForm("Form6")
{
    SetCaption("ORVIK - informacje o programie");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
}

} // namespace orvik
