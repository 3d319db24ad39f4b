#pragma once
// The order in which a loaded project goes back into the windows. Writing a control runs its
// handlers as a user's edit would, so a value written later wins: derived fields (totals, the air
// stream, prices, the investor address) come after the fields they follow from, and the window
// state the record does not hold as such is rebuilt by named actions at their place.
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "project/PolaProjektu.h"
#include "project/UkladyProjektu.h"

#include <cstddef>
#include <vector>

namespace orvik {

enum class AkcjaOdczytu {
    ProdukcjaCiepla,   // the heat-production item from its field, then its change handler
    Paliwo,            // the fuel item from its field, then its change handler
    PodpisyOkien,      // every window row's result page: orientation and description
    PodpisyPrzegrod,   // roof, basement-ceiling and basement-wall result pages: their short names
    PodpisyScian,      // wall result pages: their short names
    TrybPracy,         // the optimisation-only mode from its field
    Metoda,            // the calculation method from its field
    ZakladkaE,         // "Obliczenie E" shown when the stored E result is not empty
    ZakladkaQ,         // "Obliczenie Q" shown when the stored Q result is not empty
    Kryterium,         // the optimisation criterion from its field
    EtykietyKryterium, // one opaque result page's labels under the criterion now active
    ZakladkaOceny,     // "Ocena budynku" shown unless the stored first assessment text is "Ewz"
    Werdykt,           // the verdict label from its field
    Orientacje,        // every window row's default orientation (the versions 1 store none)
    OpisyNumerami,     // walls 1-8 and window rows 1-8 described by their numbers (version 1.0)
};

inline constexpr std::size_t BezPola = static_cast<std::size_t>(-1);

struct KrokOdczytu {
    // A run of fields, PolaProjektu()[pierwsze, koniec), each written into its control in turn;
    // empty for an action.
    std::size_t pierwsze = 0;
    std::size_t koniec = 0;
    bool jestAkcja = false;
    AkcjaOdczytu akcja{};
    // The field an action reads (its index in PolaProjektu()), where it reads one.
    std::size_t pole = BezPola;
    // The result page of EtykietyKryterium.
    const TPrzegrodaDoOptymalizacji* slot = nullptr;
};

// The current layout's order; the layouts of 91772, 49492 and 49580 bytes follow it too, leaving
// out what they lack.
const std::vector<KrokOdczytu>& KolejnoscOdczytu();
// The order of a layout's reader: the versions 1.0 and 1.2 have one of their own.
const std::vector<KrokOdczytu>& KolejnoscOdczytu(UkladProjektu uklad);

// Index in PolaProjektu() of the field at that offset; a table fault when none starts there.
std::size_t IndeksPola(std::size_t offset);

// The result and parameter pages in the order the load restores them: walls, window rows 1 to 8,
// the other opaque partitions in the record's order, window rows 9 to 32.
std::vector<const TPrzegrodaDoOptymalizacji*> StronyWKolejnosciOdczytu();

} // namespace orvik
