#pragma once
// The result tab "Obliczenie Q": the design heat load of each partition kind (SG3), of the
// ventilation (SG4) and of the whole building (Edit85) in kW, and the heating costs
// (LabelRoczneKoszty, LabelMiesieczneKoszty). The calculations write them by name.
#include "platform/base/NazwaKontrolki.h"

#include <string>
#include <vector>

namespace orvik {

class TTabSheet;

// The tab's named controls with what they show at start.
struct OpisWynikuQ {
    std::string nazwa;
    KlasaKontrolki klasa;
    std::string podpis = {};
};
const std::vector<OpisWynikuQ>& KontrolkiWynikowQ();

void UtworzZakladkeQ(TTabSheet& strona);

} // namespace orvik
