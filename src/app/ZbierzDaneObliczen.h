#pragma once
// The copy of the main window's fields into the calculation-input snapshot that OBLICZ takes
// before it computes.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"

namespace orvik {

// Each text cut to its field's capacity; the heating mode and the fuel as the low 8 bits of their
// item index (none: 255); the "zmienna" marks as 0 or 1. Any text is taken as it stands. The
// reserved fields (orientations, descriptions, station grid) keep what they hold.
void ZbierzDaneObliczen(const PolaOkna& okno, TDaneObliczen& dane);

} // namespace orvik
