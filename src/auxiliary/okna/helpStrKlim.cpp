#include "auxiliary/okna/helpStrKlim.h"

#include "auxiliary/okna/ObrazProgramu.h"
#include "auxiliary/okna/OknoInformacji.h"
#include "platform/ui/NowaKontrolka.h"

namespace orvik {

namespace helpStrKlim {
// The map, made by hand.
ORVIK_KONTROLKA(Obraz, Image1);
} // namespace helpStrKlim

TForm20* Form20 = nullptr;

TForm20::TForm20() : TForm("Form20")
{
    PrzygotujOknoInformacji(*this, "ORVIK - strefy klimatyczne");
    // A picture only, on the window's plain background.
    SetColor(clDefault);
    SetClientSize(500, 468);
    Image1 = NowaKontrolka(this, helpStrKlim::Image1);
    Image1->SetBounds(0, 0, 500, 468);
    WczytajObrazProgramu(*Image1, "strefyKlimatyczne.jpg");
}

} // namespace orvik
