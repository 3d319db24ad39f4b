#include "auxiliary/helpDach.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm26* Form26 = nullptr;

TForm26::TForm26() : TForm("Form26")
{
    SetCaption("ORVIK - współczynnik przenikania ciepła U - dach / stropdach / taras");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
