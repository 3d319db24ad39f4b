#include "auxiliary/helpKoOlej.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm19* Form19 = nullptr;

TForm19::TForm19() : TForm("Form19")
{
    SetCaption("ORVIK - koszty produkcji ciepła - lokalna kotłownia - paliwo ciekłe");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
