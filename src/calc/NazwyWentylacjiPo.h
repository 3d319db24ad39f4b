#pragma once
// The controls of the ventilation-after window: the window builds them by these names and the
// recalculation after thermo-modernisation reads them by the same constants through PolaOkna.
#include "platform/base/NazwaKontrolki.h"

namespace orvik {

// The ventilation-after window.
namespace velu15 {
ORVIK_KONTROLKA(Ramka, GroupBox37);
ORVIK_KONTROLKA(Edycja, Edit73); // bathrooms with WC: count, air per room
ORVIK_KONTROLKA(Edycja, Edit74);
ORVIK_KONTROLKA(Edycja, Edit75); // kitchens
ORVIK_KONTROLKA(Edycja, Edit76);
ORVIK_KONTROLKA(Edycja, Edit77); // WCs
ORVIK_KONTROLKA(Edycja, Edit78);
ORVIK_KONTROLKA(Edycja, Edit79); // corridors
ORVIK_KONTROLKA(Edycja, Edit80);
ORVIK_KONTROLKA(Edycja, Edit86); // air changes of the heated rooms, their volume
ORVIK_KONTROLKA(Edycja, Edit87);
ORVIK_KONTROLKA(Edycja, Edit117); // the air stream after [m³/h]
ORVIK_KONTROLKA(Etykieta, Label2); // the air stream before
ORVIK_KONTROLKA(Etykieta, Label4); // the change [%]
ORVIK_KONTROLKA(Edycja, Edit82); // volume of the rooms used above 12 h a day
ORVIK_KONTROLKA(Edycja, Edit81); // ... below 12 h a day
ORVIK_KONTROLKA(Ramka, GroupBox83); // the correction coefficients, detailed method only
ORVIK_KONTROLKA(Edycja, EditCr);
ORVIK_KONTROLKA(Edycja, EditCm);
ORVIK_KONTROLKA(Edycja, EditCw);
ORVIK_KONTROLKA(Przycisk, BitBtn18); // "Oblicz V"
ORVIK_KONTROLKA(Przycisk, BitBtn1);  // "DALEJ"

// The menu's one item, "DALEJ".
ORVIK_KONTROLKA(PozycjaMenu, OK1);
} // namespace velu15

} // namespace orvik
