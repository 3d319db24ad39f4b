#include "auxiliary/kalkPow.h"

namespace orvik {

TForm100* Form100 = nullptr;

TForm100::TForm100() : TForm("Form100")
{
    SetCaption("ORVIK - estymator powierzchni przegród");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
