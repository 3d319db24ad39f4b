#include "auxiliary/ORVIK_F_sc.h"

namespace orvik {

TForm31* Form31 = nullptr;

TForm31::TForm31() : TForm("Form31")
{
    SetCaption("ORVIK F - edycja danych ściany");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
