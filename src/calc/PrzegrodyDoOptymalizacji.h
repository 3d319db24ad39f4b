#pragma once
// The 51 optimisation slots as data: every control a slot has on the optimisation input window
// (Form5) and on the main window's result pages (Form1), the main-window fields it shows, its
// input record, its place in uPoModernizacji, its snapshot fields and U maximum. Windows, checks,
// gathering, result pages, optimisation and the project record (which places the slots' blocks)
// all read this one table.
#include "calc/DaneObliczen.h"
#include "platform/base/NazwaKontrolki.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// The optimisable partition kinds, in the order of the input window's kind tabs.
enum class RodzajSlotu { ScianaZewnetrzna, Okno, Dach, StropNadPiwnica, Podloga, ScianaPiwnicy, StropNadPrzejazdem };

struct OpisRodzajuSlotu {
    RodzajSlotu rodzaj;
    // Form5: the kind tab, its page index in PageControl1 and the page control of its leaf pages
    // (none where the kind tab is itself the one leaf page).
    NazwaStrony zakladkaWejsciowa;
    int stronaWejsciowa;
    std::optional<NazwaStron> kontrolkaStronWejsciowych;
    // Form1: the kind page on "Optymalizacja przegród" (the floor's and the passage ceiling's
    // kind page is their leaf page).
    NazwaStrony zakladkaWynikow;
    double uMaks; // W/(m²·K); for windows a warning only
    // The snapshot's area and U of the kind's partition number i (0-based; the floor: zone I).
    const std::string& (*pole)(const TDaneObliczen&, std::size_t i);
    const std::string& (*u)(const TDaneObliczen&, std::size_t i);
};

// The inputs of an opaque slot's page on Form5.
struct KontrolkiPrzegrody {
    NazwaRamki grupaOgolna;
    NazwaListy material;
    NazwaEdycji lambda, tw;
    NazwaPrzycisku dodajMaterial, usunMaterial;
    NazwaRamki grupaSPBT;
    NazwaSiatki cennik;
    NazwaEdycji tz;
    NazwaPanelu panelVAT;
    NazwaRamki grupaNPV;
    NazwaEdycji liczbaLat, kosztStaly, kosztMaterialu;
};

// The inputs of a window or door slot's page on Form5.
struct KontrolkiOkna {
    NazwaRamki grupa;
    NazwaEdycji a0, l0;
    NazwaSiatki siatkaU, siatkaA, cennik;
    NazwaEdycji tw, tz;
};

// A slot's result page on Form1.
struct StronaWynikow {
    NazwaStrony zakladka;
    NazwaRamki ramka;
    // The header values in the order the project record stores them: U0, λ, tw, tz (opaque);
    // U0, a0, l0, tw, tz (windows).
    std::vector<NazwaEtykiety> wartosci;
    // The caption and unit over the variant table's criterion column.
    NazwaEtykiety kryterium, jednostkaKryterium;
    // The caption, subscript and unit of the "tz" line (opaque pages only).
    NazwaEtykiety podpisTz{}, indeksTz{}, jednostkaTz{};
    NazwaSiatki siatkaWariantow, siatkaWybranego;
    int kolumnaU; // the column of the chosen row holding U1
};

struct TPrzegrodaDoOptymalizacji {
    int numer;           // 1..51, page order
    RodzajSlotu rodzaj;
    int numerWRodzaju;   // 1-based: wall 3, window row 17, ...

    // Form5.
    NazwaStrony zakladka; // the leaf page (for the floor and the passage ceiling: the kind tab)
    std::string podpisZakladki;
    NazwaPolaWyboru poleWyboru; // "OPTYMALIZACJA"
    NazwaEtykiety etykietaU;
    NazwaPrzycisku przyciskStandardowy;
    KontrolkiPrzegrody przegroda{}; // empty for windows
    KontrolkiOkna okno{};           // empty for opaque slots

    // Form1: the fields the slot shows and names itself by.
    std::optional<NazwaEdycji> opis{}; // description edit; none for the floor and the passage ceiling
    std::optional<NazwaListy> orientacja{}; // orientation combo box of a window row
    NazwaEdycji poleU;
    StronaWynikow wyniki;

    int rekord;           // parametrySPBT/parametryNPV index, or parametryOkien index
    int indeksUPo;        // index in uPoModernizacji

    bool jestOknem() const { return rodzaj == RodzajSlotu::Okno; }
    const OpisRodzajuSlotu& opisRodzaju() const;
    // The partition's area and U in the snapshot.
    const std::string& poleWDanych(const TDaneObliczen& dane) const;
    const std::string& uWDanych(const TDaneObliczen& dane) const;
};

inline constexpr std::size_t LiczbaSlotow = 51;

// Page order: external walls 1-8, windows or doors 1-32, roofs 1-4, ceilings over an unheated
// basement 1-2, the basement floor, basement walls 1-3, the ceiling over a passage.
const std::array<TPrzegrodaDoOptymalizacji, LiczbaSlotow>& PrzegrodyDoOptymalizacji();

// The slot of window or door row `wiersz` (1..32).
const TPrzegrodaDoOptymalizacji& SlotOkna(int wiersz);

// The slot of the kind's partition number `numer` (1-based).
const TPrzegrodaDoOptymalizacji& Slot(RodzajSlotu rodzaj, int numer);

} // namespace orvik
