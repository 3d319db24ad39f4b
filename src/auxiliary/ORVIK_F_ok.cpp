#include "auxiliary/ORVIK_F_ok.h"

namespace orvik {

TForm32* Form32 = nullptr;

TForm32::TForm32() : TForm("Form32")
{
    SetCaption("ORVIK F - edycja danych okna/drzwi");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
