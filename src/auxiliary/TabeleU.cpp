#include "auxiliary/TabeleU.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr int szerokoscOpisu = 300;
constexpr int szerokoscWartosci = 90;
constexpr int szerokoscTabeli = szerokoscOpisu + 8 + szerokoscWartosci;
constexpr int odstepTabel = 24;

int Tabela(TForm& okno, int lewa, const std::string& tytul, const std::vector<PrzegrodaU>& przegrody)
{
    UkladEtykiet uklad(okno, lewa, marginesOkna, szerokoscTabeli);
    uklad.Kolumny({szerokoscOpisu, szerokoscWartosci});
    uklad.Wiersz({tytul, "U [W/(m²·K)]"}, true);
    uklad.Odstep(4);
    for (const PrzegrodaU& przegroda : przegrody) uklad.Wiersz({przegroda.opis, przegroda.u});
    return uklad.Dol();
}

} // namespace

UkladEtykiet ZbudujTabeleU(TForm& okno, const std::vector<PrzegrodaU>& istniejace, const std::vector<PrzegrodaU>& nowe)
{
    int lewa = marginesOkna;
    int dol = 0;
    if (!istniejace.empty()) {
        dol = Tabela(okno, lewa, "Przegroda istniejąca", istniejace);
        lewa += szerokoscTabeli + odstepTabel;
    }
    dol = std::max(dol, Tabela(okno, lewa, "Przegroda nowa", nowe));
    UkladEtykiet dalej(okno, marginesOkna, dol + 8, lewa + szerokoscTabeli - marginesOkna);
    DopasujOkno(okno, lewa + szerokoscTabeli, dol);
    return dalej;
}

} // namespace orvik
