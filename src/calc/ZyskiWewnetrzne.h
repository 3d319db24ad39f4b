#pragma once
// The five internal gains of the detailed method over the heating season [GJ], each from the
// window's group "Wewnętrzne zyski ciepła" (gains per unit as reals, counts of flats and occupants
// as whole numbers) and the heating days of the station grid. Unconvertible fields raise
// EConvertError.
#include "calc/PolaOkna.h"

namespace orvik {

// Occupants: Edit279 per occupant · occupants (Edit14).
float ObliczZyskiOdMieszkancow(const PolaOkna& okno);

// Hot water: occupants · Edit280 + flats (Edit13) · Edit292.
float ObliczZyskiOdCWU(const PolaOkna& okno);

// Cooking: Edit293 · flats.
float ObliczZyskiOdGotowania(const PolaOkna& okno);

// Lighting of the three flat-size classes plus the supplement for flats with children.
float ObliczZyskiOdOswietlenia(const PolaOkna& okno);

// Electrical appliances of the three flat-size classes.
float ObliczZyskiOdUrzadzen(const PolaOkna& okno);

} // namespace orvik
