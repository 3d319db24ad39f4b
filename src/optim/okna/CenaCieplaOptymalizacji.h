#pragma once
// The heat price as the optimisation of a partition weighs it, split by how it scales with the
// building: a fixed part Om per MW of heat power and month, and a variable part Oz per GJ of heat
// used. District heating takes them from its tariff; a local boiler house from its annual cost
// items, each counted fixed or variable by its "zmienna" mark.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"

namespace orvik {

// The building's heat power [kW] given by the user when the design heat load is not there;
// 0: not given. It lasts one OBLICZ run.
extern float mocCieplnaBudynku;

// Om [zł/(MW·m-c)] at heat power `moc` [kW]. District heating: power charge + subscription /
// (0,001 · moc) + transmission charge; local boiler house: the fixed cost items / (0,012 · moc).
// A power of 0 raises EZeroDivide (EInvalidOp when the numerator is 0 too).
float CzescStalaCeny(const TDaneObliczen& dane, double moc);

// The heat power for Om: the design heat load Edit85 when it is a number (0 included), else
// mocCieplnaBudynku, else the user is asked once and the answer kept; with no number given the
// user is told that the optimisation needs one, and the power is 0.
double MocCieplnaDoCeny(const PolaOkna& okno);

// Om at the power MocCieplnaDoCeny finds.
float ObliczCzescStalaCeny(const PolaOkna& okno, const TDaneObliczen& dane);

// Oz [zł/GJ]. District heating: the two variable charges; local boiler house: the variable cost
// items / the heat use (EZeroDivide or EInvalidOp for a heat use of 0).
float ObliczCzescZmiennaCeny(const TDaneObliczen& dane);

} // namespace orvik
