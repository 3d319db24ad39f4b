#include "auxiliary/okna/helpKoEnEl.h"

#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm8* Form8 = nullptr;

TForm8::TForm8() : TForm("Form8")
{
    PrzygotujOknoInformacji(*this, "ORVIK - koszty produkcji ciepła - lokalna kotłownia - en. elektr.");
    constexpr int szerokosc = 460;
    static const TabelaFormy tabela = [] {
        TabelaFormy wiersze;
        KolumnaTekstow uklad(wiersze, marginesOkna, marginesOkna, szerokosc);
        uklad.Akapit("Cenę za energię elektryczną należy przyjąć zgodnie z umową zawartą z Zakładem Energetycznym:");
        uklad.Odstep(6);
        uklad.Akapit("taryfa I  - 0,40 zł/kWh");
        uklad.Akapit("taryfa II - 0,30 zł/kWh");
        uklad.Odstep(6);
        uklad.Akapit("Ceny zawierają podatek VAT i są wartościami średnimi.");
        return wiersze;
    }();
    ZbudujTeksty(*this, tabela, marginesOkna + szerokosc);
}

} // namespace orvik
