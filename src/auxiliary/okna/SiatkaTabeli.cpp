#include "auxiliary/okna/SiatkaTabeli.h"

#include "platform/ui/StringGrid.h"

#include <algorithm>

namespace orvik {

TTabela TabelaSiatki(const TStringGrid& siatka)
{
    TTabela tabela(siatka.ColCount(), siatka.RowCount());
    for (int w = 0; w < siatka.RowCount(); ++w)
        for (int k = 0; k < siatka.ColCount(); ++k) tabela.SetCells(k, w, siatka.Cells(k, w));
    return tabela;
}

void PokazTabele(const TTabela& tabela, TStringGrid& siatka)
{
    const int kolumny = std::min(tabela.ColCount(), siatka.ColCount());
    const int wiersze = std::min(tabela.RowCount(), siatka.RowCount());
    for (int w = 0; w < wiersze; ++w)
        for (int k = 0; k < kolumny; ++k) siatka.SetCells(k, w, tabela.Cells(k, w));
}

} // namespace orvik
