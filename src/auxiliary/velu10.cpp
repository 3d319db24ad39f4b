#include "auxiliary/velu10.h"

namespace orvik {

TForm10* Form10 = nullptr;

TForm10::TForm10() : TForm("Form10")
{
    SetCaption("ORVIK - analiza wymiany powietrza w budynku - wentylacja grawitacyjna");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
