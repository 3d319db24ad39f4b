#include "auxiliary/ORVIK_F.h"

namespace orvik {

TForm29* Form29 = nullptr;

TForm29::TForm29() : TForm("Form29")
{
    SetCaption("ORVIK F - kalkulator powierzchni ścian, okien i drzwi");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

} // namespace orvik
