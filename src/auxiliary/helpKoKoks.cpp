#include "auxiliary/helpKoKoks.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm22* Form22 = nullptr;

TForm22::TForm22() : TForm("Form22")
{
    SetCaption("ORVIK - koszty produkcji ciepła - lokalna kotłownia - koks");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
