#pragma once
// The result tab "Obliczenie Q" as a form-kit table: the design heat load of each partition kind
// (SG3), of the ventilation (SG4) and of the whole building (Edit85) in kW, and the heating costs
// (LabelRoczneKoszty, LabelMiesieczneKoszty). The calculations write them by name.
#include "platform/ui/Formularz.h"

namespace orvik {

// sZakladkaQ is the tab sheet handed to the builder.
enum : int { sZakladkaQ = 100, sPrzewijanieQ, gMocCieplna, gKosztyEksploatacji };

const TabelaFormy& TabelaZakladkiQ();

} // namespace orvik
