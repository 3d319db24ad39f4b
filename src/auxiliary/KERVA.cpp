#include "auxiliary/KERVA.h"

namespace orvik {

TForm34* Form34 = nullptr;

TForm34::TForm34() : TForm("Form34")
{
    SetCaption("ORVIK - rozwiązania firmy KERVA");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
