#include "auxiliary/znalMat.h"

namespace orvik {

TForm7* Form7 = nullptr;

TForm7::TForm7() : TForm("Form7")
{
    SetCaption("ORVIK - znalezione materiały");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
