#pragma once
// The building recalculated as it will be after thermo-modernisation and set beside the existing
// one on the tab "Ocena budynku": "Porównanie E", then "Porównanie Q" with the operating costs,
// then "Ocena energetyczna". The existing building is what "Obliczenie E" and "Obliczenie Q" show.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"
#include "optim/porownanie/UPoModernizacji.h"

#include <optional>

namespace orvik {

// `okno` is the main window, `wentylacjaPo` the ventilation-after window (Edit117, Edit81,
// Edit82 and the coefficients EditCr, EditCm, EditCw). A change or saving that cannot be computed
// shows "0"; any other failure (a field that does not convert, a zero heated volume or area, a
// zero Q before in the score) ends the run there, with the outputs written so far kept.
void ObliczPorownanie(PolaOkna& okno, const PolaOkna& wentylacjaPo, const TDaneObliczen& dane,
                      const UPoModernizacji& u);

// Its steps, in their order.
struct WynikiE {
    float ePo;       // E after [kWh/(m³·a)]
    float ePoNaM2;   // Qh after per m² of heated area [kWh/(m²·a)]
};
WynikiE PorownajE(PolaOkna& okno, const PolaOkna& wentylacjaPo, const TDaneObliczen& dane, const UPoModernizacji& u);
// Returns Q after [kW].
float PorownajQ(PolaOkna& okno, const PolaOkna& wentylacjaPo, const TDaneObliczen& dane, const UPoModernizacji& u);
void PorownajKoszty(PolaOkna& okno, const TDaneObliczen& dane);
void OcenEnergetycznie(PolaOkna& okno, const TDaneObliczen& dane, const WynikiE& e, float qPo);

// The verdict label for a score, none outside 0 to 100. The bands are tested on p itself.
std::optional<NazwaEtykiety> WerdyktOceny(float p);

// Whether "Ocena energetyczna" may be offered: each of the 27 slots of walls, window rows 1 to 8,
// roofs, basement ceilings, the floor, basement walls and the passage ceiling is checked on the
// optimisation window `oknoOptymalizacji` exactly when its page there is shown, and the main
// window's tab "Optymalizacja przegród" is shown.
bool SprawdzKompletnoscOptymalizacji(const PolaOkna& oknoOptymalizacji, const PolaOkna& okno);

} // namespace orvik
