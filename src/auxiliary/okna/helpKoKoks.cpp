#include "auxiliary/okna/helpKoKoks.h"

#include "auxiliary/okna/KosztyPaliwa.h"
#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm22* Form22 = nullptr;

TForm22::TForm22() : TForm("Form22")
{
    PrzygotujOknoInformacji(*this, "ORVIK - koszty produkcji ciepła - lokalna kotłownia - koks");
    static const TabelaFormy tabela = TabelaKosztowPaliwa({"t", "t", {"28,8", "60,0", "50,0", "45,0", "40,0"}, {"700", "1560", "1300", "1170", "1040"}});
    ZbudujOknoKosztowPaliwa(*this, tabela);
}

} // namespace orvik
