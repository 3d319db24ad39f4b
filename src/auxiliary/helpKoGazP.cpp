#include "auxiliary/helpKoGazP.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm18* Form18 = nullptr;

TForm18::TForm18() : TForm("Form18")
{
    SetCaption("ORVIK - koszty produkcji ciepła - lokalna kotłownia - gaz płynny");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
