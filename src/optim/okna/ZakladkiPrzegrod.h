#pragma once
// Which pages of the optimisation input window are shown: those of the partitions that hold data
// in the calculation-input snapshot.
#include "calc/DaneObliczen.h"
#include "calc/PrzegrodyDoOptymalizacji.h"

#include <array>

namespace orvik {

struct WidocznoscZakladek {
    std::array<bool, 7> rodzaje{};              // the kind tabs, by their page in PageControl1
    std::array<bool, LiczbaSlotow> strony{};    // the slots' pages, in page order
};

// A kind tab shows when its U values are not all 0 (walls and windows: in the full mode, when
// their total area is not 0); a page of a shown kind when its area × U is not 0. Exact
// comparisons: a negative value counts. A text that is no number counts as 0.
WidocznoscZakladek ZakladkiDoPokazania(const TDaneObliczen& dane, bool tylkoOptymalizacja);

} // namespace orvik
