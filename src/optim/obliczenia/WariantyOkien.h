#pragma once
// Replacement of a window or door row by one of the products the user offered: each saves
// transmission heat (lower U) and infiltration heat through the joints (lower a); the shortest
// positive payback is chosen, and a choice above the legal U is only warned about.
#include "calc/PolaOkna.h"
#include "calc/Stopniodni.h"
#include "optim/obliczenia/KomunikatyObliczen.h"
#include "optim/obliczenia/OszczednoscCiepla.h"
#include "optim/obliczenia/ParametryOptymalizacji.h"
#include "optim/obliczenia/StronyWynikow.h"

#include <cstdint>

namespace orvik {

// S53 = Σ Ld(m)·(tw − te(m))^(5/3) [day·K^(5/3)] over the months with heating days, summed in
// single precision. A month no colder outside than tw adds nothing: no air leaks in for heat.
float ObliczStopniodniInfiltracji(const KomorkiStacji& komorki, std::int32_t tw);

// Fills the result page on `okno` (the main window: its station grid, and the row's orientation
// combo box named `orientacja`) for a row whose U before is u0; a chosen U above uMax is warned
// about through `komunikaty`, the choice stays. A row with no variants shows its values and empty
// grids. A zero divisor (Sd 0, a zero saving) raises EZeroDivide or EInvalidOp: the run ends there.
void ObliczWariantyOkien(PolaOkna& okno, const StronaWynikow& strona, NazwaListy orientacja,
                         const TParametryWymianyOkna& p, float u0, double uMax, CzesciCenyCiepla& ceny,
                         KomunikatyObliczen& komunikaty);

} // namespace orvik
