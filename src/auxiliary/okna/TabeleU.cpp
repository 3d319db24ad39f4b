#include "auxiliary/okna/TabeleU.h"

#include <algorithm>

namespace orvik {
namespace {

// Narrow enough for the walls' window (the widest, two tables side by side) to stand beside the
// field being typed on a screen 1366 pixels wide.
constexpr int szerokoscOpisu = 250;
constexpr int szerokoscWartosci = 80;
constexpr int szerokoscTabeli = szerokoscOpisu + 8 + szerokoscWartosci;
constexpr int odstepTabel = 24;

void Tabela(TabelaFormy& tabela, int lewa, int potok, const std::string& tytul, const std::vector<PrzegrodaU>& przegrody)
{
    KolumnaTekstow uklad(tabela, lewa, marginesOkna, szerokoscTabeli, potok);
    uklad.Obok();
    uklad.Kolumny({szerokoscOpisu, szerokoscWartosci});
    uklad.Wiersz({tytul, "U [W/(m²·K)]"}, true);
    uklad.Odstep(4);
    for (const PrzegrodaU& przegroda : przegrody) uklad.Wiersz({przegroda.opis, przegroda.u});
}

} // namespace

TabelaFormy TabeleU(const std::vector<PrzegrodaU>& istniejace, const std::vector<PrzegrodaU>& nowe)
{
    TabelaFormy tabela;
    int lewa = marginesOkna;
    if (!istniejace.empty()) {
        Tabela(tabela, lewa, 0, "Przegroda istniejąca", istniejace);
        lewa += szerokoscTabeli + odstepTabel;
    }
    Tabela(tabela, lewa, 1, "Przegroda nowa", nowe);
    return tabela;
}

int PrawaKrawedzTabelU(const TabelaFormy& tabela)
{
    int prawa = 0;
    for (const OpisKontrolki& k : tabela) prawa = std::max(prawa, k.obszar.lewa + k.obszar.szerokosc);
    return prawa;
}

} // namespace orvik
