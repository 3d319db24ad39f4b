#include "auxiliary/helpKoGaz.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm17* Form17 = nullptr;

TForm17::TForm17() : TForm("Form17")
{
    SetCaption("ORVIK - koszty produkcji ciepła - lokalna kotłownia - gaz");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
