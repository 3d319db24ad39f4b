#include "auxiliary/helpScianyPiwnic.h"

#include "auxiliary/OknoInformacji.h"

namespace orvik {

TForm43* Form43 = nullptr;

TForm43::TForm43() : TForm("Form43")
{
    SetCaption("PALU - współczynnik przenikania ciepła U - ściany piwnic");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetColor(kolorOknaInformacji);
}

} // namespace orvik
