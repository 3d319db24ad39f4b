#include "auxiliary/helpStrop.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm27* Form27 = nullptr;

TForm27::TForm27() : TForm("Form27")
{
    SetCaption("ORVIK - współczynnik przenikania ciepła U - strop nad piwnicą");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
