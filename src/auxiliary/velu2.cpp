#include "auxiliary/velu2.h"

namespace orvik {

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm("Form2")
{
    SetCaption("ORVIK - obliczanie współczynnika przenikania ciepła");
    SetClientSize(730, 508);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
