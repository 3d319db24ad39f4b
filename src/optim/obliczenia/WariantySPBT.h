#pragma once
// Insulation of an opaque partition by simple payback time: 6 to 19 cm of added insulation, each
// with its ΔR, U after, ΔU, price and SPBT; the shortest payback that pays at all is chosen, then
// thicker rows until the U meets the legal maximum.
#include "calc/PolaOkna.h"
#include "optim/obliczenia/OszczednoscCiepla.h"
#include "optim/obliczenia/ParametryOptymalizacji.h"
#include "optim/obliczenia/StronyWynikow.h"

namespace orvik {

// Fills the result page on `okno` (the main window, whose station grid gives the degree days)
// for a partition whose U before is u0, with the partition's U maximum uMax. A division by zero
// (λ 0, ΔU shown 0,00, Z 0, u0 0) raises EZeroDivide or EInvalidOp: the run ends there.
void ObliczWariantySPBT(PolaOkna& okno, const StronaWynikow& strona, const TParametryDociepleniaSPBT& p,
                        float u0, double uMax, CzesciCenyCiepla& ceny);

} // namespace orvik
