#pragma once
// Heating costs of the building from the seasonal heat demand Qh (Edit116) and the unit heat
// price of the chosen heating mode in the snapshot: LabelRoczneKoszty [zł/rok], "0", and
// LabelMiesieczneKoszty [zł/m-c/m²], "0.0". An empty price raises EConvertError, a heated area
// of 0 EZeroDivide.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"

namespace orvik {

void ObliczKosztyEksploatacji(PolaOkna& pola, const TDaneObliczen& dane);

// P [zł/GJ]: the district-heating price when the heating mode is district heating (0), else the
// local boiler house's.
double CenaJednostkowaCiepla(const TDaneObliczen& dane);

} // namespace orvik
