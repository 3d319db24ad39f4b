#include "auxiliary/okna/helpKoOlej.h"

#include "auxiliary/okna/KosztyPaliwa.h"
#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm19* Form19 = nullptr;

TForm19::TForm19() : TForm("Form19")
{
    PrzygotujOknoInformacji(*this, "ORVIK - koszty produkcji ciepła - lokalna kotłownia - paliwo ciekłe");
    static const TabelaFormy tabela = TabelaKosztowPaliwa({"t", "t", {"73,6", "75,0", "69,4", "65,3", "62,5"}, {"2650", "2700", "2500", "2350", "2250"}});
    ZbudujOknoKosztowPaliwa(*this, tabela);
}

} // namespace orvik
