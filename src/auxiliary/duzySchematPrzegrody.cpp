#include "auxiliary/duzySchematPrzegrody.h"

namespace orvik {

TForm42* Form42 = nullptr;

TForm42::TForm42() : TForm("Form42")
{
    SetCaption("PALU - schemat przegrody");
    SetClientSize(750, 500);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
}

} // namespace orvik
