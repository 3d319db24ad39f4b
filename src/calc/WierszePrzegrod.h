#pragma once
// The partition rows of the main window's input tab as one table: each row's kind, its number in
// the kind and its controls (area, U, TR, short name, orientation, the two U buttons). The input
// tab, the checks before OBLICZ, the snapshot of the inputs, the work modes, the running totals
// and the result rows all read the rows from here.
#include "calc/NazwyOknaGlownego.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The partition kinds in the row order of every result table: the kind's number is its row in
// velu1::SG2 and velu1::SG3.
enum class RodzajPrzegrody : int {
    ScianaZewnetrzna,
    Okno,               // windows and doors
    Dach,
    StropNadPiwnica,
    ScianaOddzielajaca, // walls between heated and unheated rooms
    PodlogaStrefa1,
    PodlogaStrefa2,
    ScianaPiwnicy,      // basement walls against the ground
    StropNadPrzejazdem,
};
inline constexpr int LiczbaRodzajowPrzegrod = 9;

struct WierszPrzegrody {
    RodzajPrzegrody rodzaj;
    int numer;                           // 1, 2, ... in its kind
    NazwaEdycji pole;                    // area
    NazwaEdycji u;
    std::optional<NazwaEdycji> tr;       // windows and doors only
    std::optional<NazwaEdycji> opis;     // the short name; a floor zone and the passage ceiling have none
    std::optional<NazwaListy> orientacja; // windows and doors only
    std::optional<NazwaPrzycisku> obliczU;  // "Oblicz U" and "U śr." beside a wall or partition
    std::optional<NazwaPrzycisku> srednieU;
};

// A row's short name holds at most this many characters.
inline constexpr int DlugoscOpisuPrzegrody = 10;

// The short name a row has by default, and which it takes back when its name is left blank.
std::string DomyslnyOpis(const WierszPrzegrody& wiersz);
// Whether a short name is blank: nothing but spaces and control characters.
bool OpisPusty(std::string_view opis);

// Every row, kind by kind in the order of the kinds, and in a kind by its number.
const std::vector<WierszPrzegrody>& WierszePrzegrod();
// The rows of one kind.
std::vector<WierszPrzegrody> WierszeRodzaju(RodzajPrzegrody rodzaj);

} // namespace orvik
