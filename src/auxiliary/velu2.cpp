#include "auxiliary/velu2.h"

namespace orvik {

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm("Form2")
{
    SetCaption("ORVIK - obliczanie współczynnika przenikania ciepła");
    SetClientSize(730, 508);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    // It resets itself when opened; closing its own dialogs must keep what they entered.
    SetActivateOnReturn(false);
}

} // namespace orvik
