#pragma once
// The energy-analysis report as data: its sections with when each can print and how the
// building's pages lay out their tables, its staging tables, and what each optimisation page
// shows of its partition slot.
#include "calc/PolaOkna.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "reports/okna/Milimetry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// The report's sections in the order of its list, an item's index being its section's: the
// building's pages, the optimisation pages of the 51 slots in their page order, the comparisons.
enum class Sekcja : int {
    StronaTytulowa,
    DaneOBudynku,
    Przegrody,
    StronaE,
    StronaQ,
    PierwszaOptymalizacja,
    PorownanieE = PierwszaOptymalizacja + static_cast<int>(LiczbaSlotow),
    PorownanieQ,
};
inline constexpr int LiczbaSekcji = static_cast<int>(Sekcja::PorownanieQ) + 1;

// The optimisation page of slot 1 .. 51.
constexpr Sekcja SekcjaOptymalizacji(int numerSlotu)
{
    return static_cast<Sekcja>(static_cast<int>(Sekcja::PierwszaOptymalizacja) + numerSlotu - 1);
}

// When a section of the report can be printed: always, when a result page of the main window
// shows its tab, when an optimisation result page and the optimisation tab show theirs, or when a
// comparison page and the assessment tab show theirs.
enum class Dostepnosc { Zawsze, Strona, Optymalizacja, Porownanie };

// A staging table on a page: its grid printer, its X from the report's left edge (lewaKrawedz),
// its Y and width.
struct TabelaNaStronie {
    NazwaDrukarki drukarka;
    Milimetry odLewejKrawedzi, y, szerokosc;
};

// A page of the building's figures: its title, centred, and its tables in print order.
struct UkladStrony {
    const char* tytul;
    int rozmiar; // points
    Milimetry y;
    std::vector<TabelaNaStronie> tabele;
};

struct SekcjaRaportu {
    const char* podpis;
    Dostepnosc kiedy;
    std::optional<NazwaStrony> strona; // the main window's tab page; none for Zawsze
    std::optional<UkladStrony> uklad = std::nullopt; // none for an optimisation page: its slot lays it out
};

const std::array<SekcjaRaportu, LiczbaSekcji>& SekcjeRaportu();
const SekcjaRaportu& OpisSekcji(Sekcja sekcja);

// The staging tables: their shape, where they stand and how their printer prints them.
struct TabelaRaportu {
    NazwaSiatki siatka;
    NazwaStrony strona;     // the hidden page of the report window holding it
    NazwaDrukarki drukarka; // its grid printer
    int kolumny, wiersze;
    int staleKolumny, staleWiersze;
    std::vector<int> szerokosci;
    int rozmiar, rozmiarStalych; // points
    bool zawijanie;
    std::vector<int> pogrubioneWiersze;
    std::vector<int> srodkoweKolumny;
};
inline constexpr int LiczbaTabel = 23;
const std::array<TabelaRaportu, LiczbaTabel>& TabeleRaportu();

// An optimisation section: what its page shows of one partition slot. Main-window controls
// unless noted.
struct SlotRaportu {
    Sekcja sekcja;
    bool okno;
    std::string tytul;       // the kind's caption; the whole title where the slot has no description
    std::optional<NazwaListy> orientacja; // a window row's orientation combo
    std::optional<NazwaEdycji> opis;      // the description edit
    NazwaSiatki siatkaWariantow;
    // U0, conductivity, tw, tz; for windows U0, a0, l0, tw, tz.
    std::vector<NazwaEtykiety> naglowek;
    NazwaListy material; // the optimisation window's material combo
    NazwaEdycji okres;   // and period edit
};
const std::array<SlotRaportu, LiczbaSlotow>& SlotyRaportu();

// Whether the main window's fields show the section's results.
bool SekcjaDostepna(const SekcjaRaportu& sekcja, const PolaOkna& pola);

} // namespace orvik
