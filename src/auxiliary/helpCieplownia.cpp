#include "auxiliary/helpCieplownia.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm24* Form24 = nullptr;

TForm24::TForm24() : TForm("Form24")
{
    SetCaption("ORVIK - koszty produkcji ciepła - ciepłownia");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
