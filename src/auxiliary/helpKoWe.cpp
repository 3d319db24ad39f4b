#include "auxiliary/helpKoWe.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm21* Form21 = nullptr;

TForm21::TForm21() : TForm("Form21")
{
    SetCaption("ORVIK - koszty produkcji ciepła - lokalna kotłownia - węgiel kamienny");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
