#include "auxiliary/okna/helpKoWe.h"

#include "auxiliary/okna/KosztyPaliwa.h"
#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm21* Form21 = nullptr;

TForm21::TForm21() : TForm("Form21")
{
    PrzygotujOknoInformacji(*this, "ORVIK - koszty produkcji ciepła - lokalna kotłownia - węgiel kamienny");
    static const TabelaFormy tabela = TabelaKosztowPaliwa({"t", "t", {"21", "55", "45", "40", "35"}, {"500", "1430", "1170", "1040", "910"}});
    ZbudujOknoKosztowPaliwa(*this, tabela);
}

} // namespace orvik
