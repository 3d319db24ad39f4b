#pragma once
// A window's string grid and the plain table the calculations and record files work on.
#include "auxiliary/dane/TabelaTekstow.h"

namespace orvik {

class TStringGrid;

// Every cell of the grid.
TTabela TabelaSiatki(const TStringGrid& siatka);

// Writes the table's cells into the grid, as far as the grid's rows reach.
void PokazTabele(const TTabela& tabela, TStringGrid& siatka);

} // namespace orvik
