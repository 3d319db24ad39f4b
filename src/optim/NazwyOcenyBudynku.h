#pragma once
// The controls the building's recalculation after thermo-modernisation reads and writes: on the
// main window the tab "Ocena budynku" with its pages "Porównanie E", "Porównanie Q" and "Ocena
// energetyczna" and the results before it compares with; on the ventilation-after window its
// table. The windows build their controls by these names and the calculation reaches them by the
// same constants through PolaOkna.
#include "platform/base/NazwaKontrolki.h"

namespace orvik {

namespace ocena {
// The result tabs it reads and shows.
ORVIK_KONTROLKA(Strona, TabSheet4); // "Optymalizacja przegród"
ORVIK_KONTROLKA(Strona, TabSheet19); // "Ocena budynku"
ORVIK_KONTROLKA(Strona, TabSheet20); // "Porównanie E"
ORVIK_KONTROLKA(Strona, TabSheet21); // "Porównanie Q"
ORVIK_KONTROLKA(Strona, TabSheet22); // "Ocena energetyczna"

// The existing building, as "Obliczenie E" and "Obliczenie Q" show it.
ORVIK_KONTROLKA(Siatka, SG2);
ORVIK_KONTROLKA(Siatka, SG3);
ORVIK_KONTROLKA(Siatka, SG4);
ORVIK_KONTROLKA(Edycja, Edit84);
ORVIK_KONTROLKA(Edycja, Edit85);
ORVIK_KONTROLKA(Edycja, Edit88);
ORVIK_KONTROLKA(Edycja, Edit94);
ORVIK_KONTROLKA(Edycja, Edit95);
ORVIK_KONTROLKA(Edycja, Edit97);
ORVIK_KONTROLKA(Edycja, Edit98);
ORVIK_KONTROLKA(Edycja, Edit115);
ORVIK_KONTROLKA(Edycja, Edit116);
ORVIK_KONTROLKA(Etykieta, LabelRoczneKoszty);
ORVIK_KONTROLKA(Etykieta, LabelMiesieczneKoszty);

// "Porównanie E": rows after, their change [%] and saving [% of the losses].
ORVIK_KONTROLKA(Siatka, StringGrid30);
ORVIK_KONTROLKA(Edycja, Edit126); // Qt after
ORVIK_KONTROLKA(Edycja, Edit121);
ORVIK_KONTROLKA(Edycja, Edit146);
ORVIK_KONTROLKA(Edycja, Edit127); // Qv after
ORVIK_KONTROLKA(Edycja, Edit122);
ORVIK_KONTROLKA(Edycja, Edit147);
ORVIK_KONTROLKA(Edycja, Edit128); // losses after
ORVIK_KONTROLKA(Edycja, Edit130);
ORVIK_KONTROLKA(Edycja, Edit123); // Qs after
ORVIK_KONTROLKA(Edycja, Edit131);
ORVIK_KONTROLKA(Edycja, Edit124); // Qi after
ORVIK_KONTROLKA(Edycja, Edit132);
ORVIK_KONTROLKA(Edycja, Edit125); // gains after
ORVIK_KONTROLKA(Edycja, Edit133);
ORVIK_KONTROLKA(Edycja, Edit129); // Qh after
ORVIK_KONTROLKA(Edycja, Edit134);
ORVIK_KONTROLKA(Edycja, Edit136); // E after
ORVIK_KONTROLKA(Edycja, Edit137);

// "Porównanie Q" and "KOSZTY EKSPLOATACJI BUDYNKU".
ORVIK_KONTROLKA(Siatka, StringGrid32); // partition rows after and their change
ORVIK_KONTROLKA(Siatka, StringGrid31); // ventilation above (row 0) and below (row 1) 12 h a day
ORVIK_KONTROLKA(Edycja, Edit120);      // Q after
ORVIK_KONTROLKA(Edycja, Edit135);
ORVIK_KONTROLKA(Etykieta, LabelRoczneKosztyPrzed);
ORVIK_KONTROLKA(Etykieta, LabelMiesieczneKosztyPrzed);
ORVIK_KONTROLKA(Etykieta, LabelRoczneKosztyPo);
ORVIK_KONTROLKA(Etykieta, LabelMiesieczneKosztyPo);
ORVIK_KONTROLKA(Etykieta, LabelRoczneOszczednosciZl);
ORVIK_KONTROLKA(Etykieta, LabelRoczneOszczednosciProc);

// "Ocena energetyczna".
ORVIK_KONTROLKA(Etykieta, Label673); // E after; "Ewz" marks a project without an assessment
ORVIK_KONTROLKA(Etykieta, Label674); // E of the existing building
ORVIK_KONTROLKA(Etykieta, Label675); // E after per m²
ORVIK_KONTROLKA(Etykieta, Label676); // E of the existing building per m²
ORVIK_KONTROLKA(Etykieta, Label681); // Q after
ORVIK_KONTROLKA(Etykieta, Label682); // Q of the existing building
ORVIK_KONTROLKA(Etykieta, Label686); // the score
ORVIK_KONTROLKA(Etykieta, Label687); // the five verdicts, best first
ORVIK_KONTROLKA(Etykieta, Label688);
ORVIK_KONTROLKA(Etykieta, Label689);
ORVIK_KONTROLKA(Etykieta, Label690);
ORVIK_KONTROLKA(Etykieta, Label691);
} // namespace ocena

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
} // namespace velu15

} // namespace orvik
