#include "auxiliary/katalogPrzegrod.h"

namespace orvik {

TForm41* Form41 = nullptr;

TForm41::TForm41() : TForm("Form41")
{
    SetCaption("ORVIK - katalog przegród typowych");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
