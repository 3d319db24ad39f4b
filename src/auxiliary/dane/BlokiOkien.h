#pragma once
// The data table of the air-exchange analysis holds one block of rows per room, the rooms' blocks
// in room order and matched to the rooms by position only. When rooms change places or go, their
// blocks must follow, or the calculation would pair rooms with other rooms' windows.
#include "auxiliary/dane/TabelaTekstow.h"

#include <vector>

namespace orvik {

// Exchanges two neighbouring blocks: the block of `pierwszy` rows starting at row `poczatek` and
// the block of `drugi` rows right after it. Rows missing at the end of the table count as empty.
void ZamienBlokiOkien(TTabela& dane, int poczatek, int pierwszy, int drugi);

// Removes the block of `ile` rows starting at row `poczatek`; the rows below move up and the
// table keeps its size, empty rows at its end.
void UsunBlokOkien(TTabela& dane, int poczatek, int ile);

// Writes each room's number into column 0 of its block's first row, where a number stands;
// `okna` holds the rooms' numbers of rows in room order.
void NumerujBlokiOkien(TTabela& dane, const std::vector<int>& okna);

} // namespace orvik
