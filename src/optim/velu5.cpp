#include "optim/velu5.h"

namespace orvik {

TForm5* Form5 = nullptr;

TForm5::TForm5() : TForm("Form5")
{
    SetCaption("ORVIK - wybór przegród do optymalizacji");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
