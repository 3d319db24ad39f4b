#include "auxiliary/helpStrKlim.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm20* Form20 = nullptr;

TForm20::TForm20() : TForm("Form20")
{
    SetCaption("ORVIK - strefy klimatyczne");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
