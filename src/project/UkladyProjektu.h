#pragma once
// The layouts a project file may have, told apart by the file's size alone. The older ones are
// read, never written: each is a map of stretches onto the current record, so one field table and
// one codec serve every layout, and a field no stretch holds is simply absent.
#include "platform/base/RecordBuffer.h"
#include "project/KodekProjektu.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvik {

enum class UkladProjektu {
    Biezacy,  // 92500 bytes, and every size that is not an older layout's
    Uklad91772,
    Uklad49492,
    Uklad49580,
    Wersja10, // 26804 bytes
    Wersja12, // 28772 bytes
};

// Bytes [stary, stary + dlugosc) of an older record are bytes [biezacy, biezacy + dlugosc) of the
// current one.
struct Odcinek {
    std::size_t stary;
    std::size_t biezacy;
    std::size_t dlugosc;
};

// How the result pages of the window rows are captioned after a load.
enum class PodpisOkna {
    OrientacjaIOpis, // "S - opis"; frame "... - Okna i drzwi - S - opis"
    SamaOrientacja,  // "S"; frame "... - Okna i drzwi - S", rows 2-8 with two blanks before the dash
};

// How the wall result pages' frames are captioned.
enum class PodpisSciany {
    ZMyslnikiem, // "... - Ściany zewnętrzne - opis"
    BezMyslnika, // "... - Ściany zewnętrzne opis"
};

struct OpisUkladu {
    UkladProjektu uklad;
    std::size_t rozmiar;
    // Empty for the current layout, which is read whole.
    std::vector<Odcinek> odcinki;
    // Window rows 1..n get their result pages captioned.
    int wierszeOkien;
    PodpisOkna podpisOkna;
    PodpisSciany podpisSciany;
    // The versions 1.0 and 1.2 follow an order of their own, store the fuel by a numbering of
    // their own and end with a warning instead of the success message.
    bool wersja1;
};

const OpisUkladu& Opis(UkladProjektu uklad);

// A file that has no size takes the current layout, which then fails to read it.
UkladProjektu UkladDlaRozmiaru(std::optional<std::uintmax_t> rozmiar);

// A project file's values in the current record's field table. A field the layout lacks is
// absent: its value is a zero field's and nothing writes it back.
struct ProjektOdczytany {
    UkladProjektu uklad = UkladProjektu::Biezacy;
    WartosciProjektu wartosci;
    std::vector<bool> obecne; // one per row of PolaProjektu()
};

// The values of a whole current record, every field present.
ProjektOdczytany ProjektBiezacy(WartosciProjektu wartosci);

// A record of the layout's size; never fails on one. The versions 1.0 and 1.2 store the fuel as
// 0..3 of their own list: it becomes the fuel list's item, and any other byte sets no fuel.
ProjektOdczytany OdkodujUklad(UkladProjektu uklad, const RecordBuffer& rekord);

} // namespace orvik
