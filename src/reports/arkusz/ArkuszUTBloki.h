#pragma once
// The blocks of the audit sheet, each written from its own start row.
#include "reports/arkusz/KomorkiArkusza.h"

namespace orvik {

void BlokTytulowy(ZapisArkusza& zapis, int p1);
void BlokDanychBudynku(ZapisArkusza& zapis, int p2);
void BlokOkienIDrzwi(ZapisArkusza& zapis, int p3);
void BlokZapotrzebowaniaNaCieplo(ZapisArkusza& zapis, int p4);
void BlokMocyCieplnej(ZapisArkusza& zapis, int p5);

} // namespace orvik
