#include "auxiliary/okna/helpKoBio.h"

#include "auxiliary/okna/KosztyPaliwa.h"
#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm23* Form23 = nullptr;

TForm23::TForm23() : TForm("Form23")
{
    PrzygotujOknoInformacji(*this, "ORVIK - koszty produkcji ciepła - lokalna kotłownia - biomasa");
    static const TabelaFormy tabela = TabelaKosztowPaliwa({"t", "t", {"20", "58", "53", "47", "44"}, {"300", "870", "795", "705", "660"}});
    ZbudujOknoKosztowPaliwa(*this, tabela);
}

} // namespace orvik
