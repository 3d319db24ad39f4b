#pragma once
// Design heat load Q of the building [kW]: one row per partition kind into "SG3", the
// ventilation of rooms used more and less than 12 hours a day into "SG4", and Q into "Edit85".
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"

namespace orvik {

// Design-load factor of a window row's orientation, by the item index of its combo box
// (S, W, N, E, S-W, N-W, N-E, S-E). A row with no orientation chosen counts at 1,0: the
// factor that lowers the load least.
float WyznaczWspolczynnikOrientacji(int indeksOrientacji);

// Reads the partitions, temperatures and volumes from the snapshot, the window orientations,
// the method and c_m from the window. A text that does not convert raises EConvertError.
void ObliczQ(PolaOkna& pola, const TDaneObliczen& dane);

} // namespace orvik
