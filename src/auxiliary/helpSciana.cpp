#include "auxiliary/helpSciana.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm25* Form25 = nullptr;

TForm25::TForm25() : TForm("Form25")
{
    SetCaption("ORVIK - współczynnik przenikania ciepła U - ściany zewnętrzne");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
