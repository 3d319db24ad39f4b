#pragma once
// The seasonal heat demand for heating E of the building (PN-B-02025, simplified or detailed
// method as the menu item Dokladna says) and its legal check, written into the tab "Obliczenie E".
// Every total is formed from the texts already shown, so the tab's figures add up as displayed.
#include "calc/DaneObliczen.h"
#include "calc/PolaOkna.h"

namespace orvik {

// Reads the snapshot and the window's method, station grid, orientations, correction
// coefficients and gain inputs; writes Edit108..Edit116, SG2, Edit97, Label76 and Label78.
// A zero heated volume raises EZeroDivide (EInvalidOp when the area is zero as well); a text that
// does not convert raises EConvertError. Either way the fields written so far keep their values.
void ObliczE(PolaOkna& okno, const TDaneObliczen& dane);

// Qt: the nine rows of SG2 as shown, added in row order in a 32-bit float.
float ZsumujStratyPrzenikania(const PolaOkna& okno);

} // namespace orvik
