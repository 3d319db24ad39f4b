#include "auxiliary/okna/helpKoGaz.h"

#include "auxiliary/okna/KosztyPaliwa.h"
#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm17* Form17 = nullptr;

TForm17::TForm17() : TForm("Form17")
{
    PrzygotujOknoInformacji(*this, "ORVIK - koszty produkcji ciepła - lokalna kotłownia - gaz");
    static const TabelaFormy tabela = TabelaKosztowPaliwa({"m³", "m^3", {"44", "46", "40", "38", "37"}, {"1,60", "1,65", "1,45", "1,35", "1,33"}});
    ZbudujOknoKosztowPaliwa(*this, tabela);
}

} // namespace orvik
