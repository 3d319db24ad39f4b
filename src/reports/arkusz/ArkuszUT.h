#pragma once
// The sheet the export writes into the iRu UT audit workbook: the frame of its five page blocks
// (heading and page number of each), the title page, the building data, the windows and doors,
// the heat demand E and the heat load Q, all from the main window's fields as they are.
#include "calc/PolaOkna.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <array>

namespace orvik {

// The first rows of the five page blocks, 1-based.
using PoczatkiBlokow = std::array<int, 5>;

// By the kind of sheet: 0 "stan istniejący", 1 "wariant".
PoczatkiBlokow PoczatkiBlokowUT(int rodzajZakladki);

// Writes the five blocks in their order. A spreadsheet failure, or a page number in L1 that is
// no number, raises ESpreadsheetError; what was written until then stays written.
void DrukujArkuszUT(const PolaOkna& okno, Worksheet& arkusz, const PoczatkiBlokow& p);

} // namespace orvik
