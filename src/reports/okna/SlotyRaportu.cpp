// The optimisation sections of the report: the 51 partition slots in their page order, each
// printed from the controls the optimisation's slot table names.
#include "reports/okna/SekcjeRaportu.h"

namespace orvik {

namespace {

// The page title of each kind; the floor and the ceiling over a passage have no description.
const char* TytulRodzaju(RodzajSlotu rodzaj)
{
    switch (rodzaj) {
    case RodzajSlotu::ScianaZewnetrzna: return "Ściany zewnętrzne";
    case RodzajSlotu::Okno: return "Okna i drzwi";
    case RodzajSlotu::Dach: return "Dach / stropodach / taras";
    case RodzajSlotu::StropNadPiwnica: return "Strop nad piwnicą nieogrzewaną";
    case RodzajSlotu::Podloga: return "Podłoga na gruncie w piwnicy - I strefa";
    case RodzajSlotu::ScianaPiwnicy: return "Ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem";
    case RodzajSlotu::StropNadPrzejazdem: return "Strop nad przejazdem";
    }
    return "";
}

} // namespace

const std::array<SlotRaportu, LiczbaSlotow>& SlotyRaportu()
{
    static const std::array<SlotRaportu, LiczbaSlotow> sloty = [] {
        std::array<SlotRaportu, LiczbaSlotow> wynik;
        for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
            wynik.at(static_cast<std::size_t>(s.numer - 1)) = {
                SekcjaOptymalizacji(s.numer),
                s.jestOknem(),
                TytulRodzaju(s.rodzaj),
                s.orientacja,
                s.opis,
                s.wyniki.siatkaWariantow,
                s.wyniki.wartosci,
                s.przegroda.material,
                s.przegroda.liczbaLat,
            };
        }
        return wynik;
    }();
    return sloty;
}

} // namespace orvik
