#include "auxiliary/okna/helpKoGazP.h"

#include "auxiliary/okna/KosztyPaliwa.h"
#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm18* Form18 = nullptr;

TForm18::TForm18() : TForm("Form18")
{
    PrzygotujOknoInformacji(*this, "ORVIK - koszty produkcji ciepła - lokalna kotłownia - gaz płynny");
    static const TabelaFormy tabela = TabelaKosztowPaliwa({"m³", "m^3", {"75,0", "76,4", "70,8", "68,1", "65,3"}, {"1,72", "1,75", "1,62", "1,56", "1,50"}});
    ZbudujOknoKosztowPaliwa(*this, tabela);
}

} // namespace orvik
