#include "auxiliary/KalkSrU.h"

namespace orvik {

TForm37* Form37 = nullptr;

TForm37::TForm37() : TForm("Form37")
{
    SetCaption("ORVIK - kalkulator U śr.");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
