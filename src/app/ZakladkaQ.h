#pragma once
// The result tab "Obliczenie Q": the design heat load of each partition kind (SG3), of the
// ventilation (SG4) and of the whole building (Edit85) in kW, and the heating costs
// (LabelRoczneKoszty, LabelMiesieczneKoszty). The calculations write them by name.
namespace orvik {

class TTabSheet;

void UtworzZakladkeQ(TTabSheet& strona);

} // namespace orvik
