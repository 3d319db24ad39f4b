#pragma once
// The legal check of E: the limit E0 follows the shape factor A/V, and the verdict compares the
// E and A/V that the tab "Obliczenie E" shows.
#include "calc/PolaOkna.h"

namespace orvik {

// E0 [kWh/(m³·a)] for a shape factor: 29 up to 0,2, 37,4 from 0,9, linear between; held in a
// 32-bit float, as the comparison expects (so 32,6 lies just below 32,6).
float WyznaczE0(float wspolczynnikKsztaltu);

// Reads Edit110 (A/V) and Edit97 (E) as shown and writes the comparison into Label76 and the
// verdict, with its colour, into Label78.
void SprawdzWymaganiaE(PolaOkna& okno);

} // namespace orvik
