#pragma once
// The report window's staging tables: the grids on its hidden pages, which every showing fills
// from the main window, and the grid printer of each, styled for the report.
#include "platform/ui/StringGrid.h"
#include "print/QmControls.h"
#include "print/QmGridPrint.h"
#include "reports/okna/SekcjeRaportu.h"

#include <memory>
#include <string>
#include <vector>

namespace orvik {

class TForm;
class TQmPreview;

class TabeleRobocze {
public:
    // The window holding the grids, the preview they print on, and the row of the optimisation
    // table holding the chosen variant, read whenever that table prints.
    TabeleRobocze(const TForm& okno, TQmPreview& podglad, const int& wierszOptimum);

    TStringGrid& Siatka(NazwaSiatki nazwa) const;
    TQmGridPrint& Drukarka(NazwaDrukarki nazwa) const;

private:
    const TForm& okno_;
    std::vector<std::unique_ptr<TQmStringGridModel>> modele_;
    std::vector<std::unique_ptr<TQmGridPrint>> drukarki_;
};

// How a staging table prints: fonts, bold rows, fills, centred columns and hidden rows.
void UstawWyglad(TQmGridPrint& drukarka, const TabelaRaportu& tabela, TStringGrid& siatka, const int& wierszOptimum);

} // namespace orvik
