#include "auxiliary/velu3.h"

namespace orvik {

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm("Form3")
{
    SetCaption("ORVIK - obliczanie współczynnika przenikania ciepła - wprowadzanie warstw");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    // It resets itself when opened; closing its own dialogs must keep what they entered.
    SetActivateOnReturn(false);
}

} // namespace orvik
