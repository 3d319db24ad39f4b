#pragma once
// Print preview of the air-exchange analysis: under the analysis's caption its rooms, its data
// table, the results per window and room and the summary, each as a table under its title with the
// headings the window shows, and the sentence of the building's total. The tables are copied from
// the analysis each time the preview opens: the analysis window itself is only read.
#include "calc/PolaOkna.h"
#include "platform/ui/Ui.h"
#include "print/QmGridModel.h"
#include "reports/okna/Milimetry.h"
#include "reports/okna/PodgladWydruku.h"

#include <memory>
#include <vector>

namespace orvik {

class TWydrukV : public TForm {
public:
    // The analysis whose tables and total it prints and the main window's fields (the building's
    // address for the header). Without a device it prints on the program's printer.
    TWydrukV(TForm& analiza, std::unique_ptr<PolaOkna> polaGlownegoOkna,
             std::unique_ptr<TQmPrintDevice> drukarka = nullptr);

    TQmPreviewControl* QmP;
    TQmPageNavigatorControl* QmPageNavigator1;
    TMainMenu* MainMenu1;

    TQmPreview& Podglad() const { return QmP->Preview(); }

private:
    // A table's copy and its grid printer; the rows printed bold (the heading and the totals).
    struct Tabela {
        std::unique_ptr<TQmPlainGrid> siatka;
        std::unique_ptr<TQmGridPrint> drukarka;
        std::vector<bool> pogrubione;
    };

    void FormActivate();
    void PrzepiszTabele();
    void BudujWydruk();
    void DrukujTabele(std::size_t k);
    void DrukujZdanie();

    TForm& analiza_;
    std::unique_ptr<PolaOkna> pola_;
    std::vector<Tabela> tabele_;
    Milimetry srodekStrony_ = 105_mm;
    // Where the next section may start on the current page.
    Milimetry y_;
};

extern TWydrukV* WydrukV;

} // namespace orvik
