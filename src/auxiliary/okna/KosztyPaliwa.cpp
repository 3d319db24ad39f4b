#include "auxiliary/okna/KosztyPaliwa.h"

#include "auxiliary/okna/OknoInformacji.h"

namespace orvik {
namespace {

const std::array<std::string, 5> kotlownie = {
    "domowa kotłownia", "kotłownia do 100 kW", "kotłownia do 500 kW", "kotłownia do 1 MW", "kotłownia powyżej 1 MW"};

constexpr int szerokosc = 520;

} // namespace

TabelaFormy TabelaKosztowPaliwa(const CenyPaliwa& ceny)
{
    TabelaFormy tabela;
    KolumnaTekstow uklad(tabela, marginesOkna, marginesOkna, szerokosc);
    uklad.Kolumny({200, 120, 120});
    uklad.Wiersz({"", "cena [zł/GJ]", "cena [zł/" + ceny.jednostkaWNaglowku + "]"}, true);
    for (std::size_t i = 0; i < kotlownie.size(); ++i) uklad.Wiersz({kotlownie[i], ceny.zaGJ[i], ceny.zaJednostke[i]});

    uklad.Odstep(10);
    uklad.Akapit("Ceny oszacowane na podstawie informacji przekazanych przez spółdzielnie i wspólnoty mieszkaniowe z "
                 "całego obszaru Polski w sierpniu i wrześniu 2006 roku.");
    uklad.Akapit("Ceny uwzględniają wszystkie prawnie wymagane koszty: paliwa, obsługi, remontów, dozoru, amortyzacji "
                 "oraz opłaty środowiskowe.");
    uklad.Akapit("Ceny zawierają podatek VAT i są wartościami średnimi.");
    uklad.Odstep(10);
    uklad.Naglowek("Jeżeli nie znasz składowych kosztów produkcji ciepła:");
    uklad.Akapit("- w polu \"Koszty paliwa\" wpisz iloczyn odpowiedniej ceny [zł/" + ceny.jednostkaWTekscie
                 + "] z powyższej tabeli i zużycia paliwa [" + ceny.jednostkaWTekscie + "],");
    uklad.Akapit("- na prawo od kosztów paliwa zaznacz pole \"zmienna\",");
    uklad.Akapit("- wpisz zera do pozostałych składowych kosztów.");
    return tabela;
}

void ZbudujOknoKosztowPaliwa(TForm& okno, const TabelaFormy& tabela)
{
    ZbudujTeksty(okno, tabela, marginesOkna + szerokosc);
}

} // namespace orvik
