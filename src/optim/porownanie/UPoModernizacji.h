#pragma once
// The U of each of the 51 optimisation slots after thermo-modernisation: the U of the variant the
// optimisation chose when the slot was optimised in this run, else the U the user entered.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "calc/WierszeBilansu.h"

#include <array>
#include <cstddef>

namespace orvik {

// In the slot table's `indeksUPo` order, not in page order. Only the recalculation reads it.
using UPoModernizacji = std::array<float, LiczbaSlotow>;
extern UPoModernizacji uPoModernizacji;

// Reads the main window's "Optymalizacja przegród" tab, the slots' result pages and chosen-variant
// grids, and the snapshot's U fields. A slot counts as optimised when the tab is shown, cell (2, 0)
// of its chosen-variant grid is not empty and its result page is shown; a window's U then comes
// from column 3. A text that does not convert raises EConvertError; the entries before it keep
// their new values.
void ZbierzUPo(const PolaOkna& okno, const TDaneObliczen& dane, UPoModernizacji& u);

// Each partition element's U after thermo-modernisation, for the E and Q rows: from `u` where the
// element has a slot; the walls to unheated rooms and the floor's zone II keep their entered U.
UElementow UPoModernizacjiElementow(const TDaneObliczen& dane, const UPoModernizacji& u);

// Whether window row `wiersz` (0-based) was replaced in this run: the tab "Optymalizacja
// przegród" and the row's result page are shown.
bool OknoWymienione(const PolaOkna& okno, std::size_t wiersz);

} // namespace orvik
