#pragma once
// Design heat load Q of the building [kW]: one row per partition kind into SG3, the
// ventilation of rooms used more and less than 12 hours a day into SG4, and Q into Edit85.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"

namespace orvik {

// Reads the partitions, temperatures and volumes from the snapshot, the window orientations,
// the method and c_m from the window. A text that does not convert raises EConvertError.
void ObliczQ(PolaOkna& pola, const TDaneObliczen& dane);

} // namespace orvik
