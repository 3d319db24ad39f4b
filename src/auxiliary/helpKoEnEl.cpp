#include "auxiliary/helpKoEnEl.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm8* Form8 = nullptr;

TForm8::TForm8() : TForm("Form8")
{
    SetCaption("ORVIK - koszty produkcji ciepła - lokalna kotłownia - en. elektr.");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
