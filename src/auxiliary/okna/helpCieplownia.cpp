#include "auxiliary/okna/helpCieplownia.h"

#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {

TForm24* Form24 = nullptr;

TForm24::TForm24() : TForm("Form24")
{
    PrzygotujOknoInformacji(*this, "ORVIK - koszty produkcji ciepła - ciepłownia");
    constexpr int szerokosc = 520;
    static const TabelaFormy tabela = [] {
        TabelaFormy wiersze;
        KolumnaTekstow uklad(wiersze, marginesOkna, marginesOkna, szerokosc);
        uklad.Akapit("Średnia jednostkowa cena ciepła produkowanego w ciepłowni mieści się w przedziale od 40 zł/GJ do "
                     "65 zł/GJ.");
        uklad.Akapit("Przedział cenowy został oszacowany na podstawie zużycia z sezonów grzewczych w latach 2000-2006 "
                     "przy przyjęciu parametrów cenowych obowiązujących w sezonie grzewczym 2005/2006.");
        uklad.Akapit("Cena zawiera podatek VAT.");
        uklad.Odstep(10);
        uklad.Naglowek("Jeżeli nie znasz składowych kosztów produkcji ciepła:");
        uklad.Akapit("- wpisz zera do wszystkich składowych kosztów, poza \"Opłatą zmienną za zużycie ciepła\"");
        uklad.Akapit("- w polu \"Opłata zmienna za zużycie ciepła\" wpisz taką wartość, aby uzyskać \"Jednostkową cenę "
                     "ciepła\" z przedziału od 40 zł/GJ do 65 zł/GJ");
        return wiersze;
    }();
    ZbudujTeksty(*this, tabela, marginesOkna + szerokosc);
}

} // namespace orvik
