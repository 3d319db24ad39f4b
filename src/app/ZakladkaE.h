#pragma once
// The result controls of the main window's tab "Obliczenie E" as a form-kit table: read-only
// fields that only the calculation writes, each with its caption before it and its unit after it,
// in groups one under another in a scroll box.
#include "platform/ui/Formularz.h"

namespace orvik {

// The containers, from the top of the tab; sZakladkaE is the tab sheet handed to the builder.
enum GrupaWynikowE : int { gGeometria, gBilans, gSprawdzenie, sZakladkaE, sStosE };

const TabelaFormy& TabelaZakladkiE();
// Its groups end lower under their last row than the input groups.
const Metryki& MetrykiZakladkiE();

} // namespace orvik
