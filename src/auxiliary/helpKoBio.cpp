#include "auxiliary/helpKoBio.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm23* Form23 = nullptr;

TForm23::TForm23() : TForm("Form23")
{
    SetCaption("ORVIK - koszty produkcji ciepła - lokalna kotłownia - biomasa");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
