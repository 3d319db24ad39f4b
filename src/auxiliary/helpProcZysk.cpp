#include "auxiliary/helpProcZysk.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm16* Form16 = nullptr;

TForm16::TForm16() : TForm("Form16")
{
    SetCaption("ORVIK - zyski ciepła w stosunku do wymagań normowych");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
