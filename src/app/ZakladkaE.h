#pragma once
// The result controls of the main window's tab "Obliczenie E" as data: its groups and, for every
// control, its name, kind, group, row, caption and unit. The tab is built from these tables
// (read-only fields that only the calculation writes), in a scroll box of groups one under another.
#include <string>
#include <vector>

namespace orvik {

class TTabSheet;

// The groups, from the top of the tab.
enum GrupaWynikowE : int {
    gGeometria,    // "Dane geometryczne budynku"
    gBilans,       // the losses, the gains, Qh and E
    gSprawdzenie,  // "Sprawdzenie wymagań"
    LiczbaGrupWynikowE
};

struct OpisGrupyWynikowE {
    GrupaWynikowE grupa;
    std::string nazwa;  // "" where no program code reaches the group by name
    std::string tytul;
    int wiersze;
};

enum class RodzajWyniku {
    Pole,      // a read-only edit with its caption before it and its unit after it
    Siatka,    // a read-only one-column grid, one row per partition kind (NazwyRodzajowPrzegrod)
    Etykieta,  // a label the calculation writes; `podpis` is its text at start
    Naglowek,  // a caption over the row below it, with the unit of that column
};

struct OpisWynikuE {
    std::string nazwa;  // "" for a heading that no code reaches
    RodzajWyniku rodzaj;
    GrupaWynikowE grupa;
    int wiersz;
    std::string podpis;
    std::string jednostka = {};
};

const std::vector<OpisGrupyWynikowE>& GrupyWynikowE();
const std::vector<OpisWynikuE>& KontrolkiWynikowE();

void UtworzZakladkeE(TTabSheet& zakladka);

} // namespace orvik
