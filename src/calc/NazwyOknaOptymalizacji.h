#pragma once
// The names of the optimisation window's controls that stand outside the slots' pages: the page
// controls of the kinds, the economic parameters and the criterion's menu items. The window, the
// report, which prints the parameters, and the project record reach them by these constants.
#include "calc/NazwyStronOptymalizacji.h"
#include "platform/base/NazwaKontrolki.h"

namespace orvik::velu5 {

ORVIK_KONTROLKA(Strony, PageControl1);
ORVIK_KONTROLKA(Strony, PageControl2);
ORVIK_KONTROLKA(Strony, PageControl3);
ORVIK_KONTROLKA(Strony, PageControl4);
ORVIK_KONTROLKA(Strony, PageControl5);
ORVIK_KONTROLKA(Strony, PageControl6);
ORVIK_KONTROLKA(Ramka, GroupBox16); // "Parametry ekonomiczne", shown under NPV
ORVIK_KONTROLKA(Edycja, Edit47);    // discount rate [%]
ORVIK_KONTROLKA(Edycja, Edit48);    // growth of the heating cost [%]
// The criterion's menu items.
ORVIK_KONTROLKA(PozycjaMenu, SPBT1);
ORVIK_KONTROLKA(PozycjaMenu, NPV1);


// The rest of the menu, in its order.
ORVIK_KONTROLKA(PozycjaMenu, Wyb);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc1);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc2);
ORVIK_KONTROLKA(PozycjaMenu, OProgramie1);
ORVIK_KONTROLKA(PozycjaMenu, KALKULATOR1);
ORVIK_KONTROLKA(PozycjaMenu, PRZEPROWADOPTYMALIZACJ1);
} // namespace orvik::velu5
