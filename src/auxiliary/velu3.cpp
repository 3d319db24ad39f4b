#include "auxiliary/velu3.h"

namespace orvik {

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm("Form3")
{
    SetCaption("ORVIK - obliczanie współczynnika przenikania ciepła - wprowadzanie warstw");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
