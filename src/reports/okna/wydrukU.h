#pragma once
// Print preview of the U-value calculator: the layer table with the partition's values and
// corrections, the page of the linear-bridge addition, and for a typical partition with a diagram
// a drawing sheet with frame, vendor logo, diagram, layer table and title block. While it is
// open the calculator's layer grid is lent to it with a heading row; closing gives it back.
#include "platform/base/NazwaKontrolki.h"
#include "platform/ui/Ui.h"
#include "reports/okna/Milimetry.h"
#include "reports/okna/PodgladWydruku.h"
#include "reports/okna/SiatkaWydruku.h"

#include <memory>
#include <string>
#include <vector>

namespace orvik {

namespace wydrukU {
// The controls the window makes itself.
ORVIK_KONTROLKA(Strony, PageControl1);
ORVIK_KONTROLKA(Strona, TabSheet1);
ORVIK_KONTROLKA(Strona, TabSheet2);
ORVIK_KONTROLKA(Obraz, ImagePALU);
ORVIK_KONTROLKA(Obraz, ImageBASTERIN);
ORVIK_KONTROLKA(Siatka, SGDaneFormalne);
} // namespace wydrukU

class TForm50 : public TForm {
public:
    // The calculator whose layers and fields it prints. Without a device it prints on the
    // program's printer.
    explicit TForm50(TForm& kalkulator, std::unique_ptr<TQmPrintDevice> drukarka = nullptr);

    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TQmPreviewControl* QmP;
    TQmPageNavigatorControl* QmPageNavigator1;
    TImage* ImagePALU;
    TImage* ImageBASTERIN;
    TStringGrid* SGDaneFormalne;
    TMainMenu* MainMenu1;

    TQmPreview& Podglad() const { return QmP->Preview(); }
    TQmGridPrint& G() const { return *g_.drukarka; }
    TQmGridPrint& QmGridPrintDaneFormalne() const { return *daneFormalne_.drukarka; }

    void WypelnijDaneFormalne();
    void BudujWydrukU();

private:
    void UstawWymiaryStrony();
    void UstawDrukarki();
    void FormActivate();
    void FormClose();
    void PrzygotujTabeleWarstw();
    void PrzywrocTabele();
    void RysujStroneWarstw();
    void RysujStroneMostkow();
    void RysujArkuszRysunkowy();
    void RysujStopki();
    void RysujStopke(int strona, int stron);
    // The footer's line: lines drawn by hand stay above it.
    Milimetry RegulaStopki() const;

    TForm& kalkulator_;
    PozyczonaSiatka warstwy_;
    DrukarkaSiatki g_;
    DrukarkaSiatki daneFormalne_;
    // λ and d of the layers as they were before the printout put "-" for a roof space.
    std::vector<std::pair<std::string, std::string>> kolumnyWarstw_;
    // Where the layer table printed last ends.
    Milimetry dolTabeliWarstw_;
    Milimetry H_ = 297_mm;
    Milimetry W_ = 210_mm;
};

extern TForm50* Form50;

} // namespace orvik
