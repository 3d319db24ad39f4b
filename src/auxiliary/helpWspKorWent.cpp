#include "auxiliary/helpWspKorWent.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm40* Form40 = nullptr;

TForm40::TForm40() : TForm("Form40")
{
    SetCaption("ORVIK - współczynniki korekcyjne dotyczące wentylacji");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
