#pragma once
// Export of the project into the iRu UT audit workbook: the user picks the workbook and one of
// its visible appendix sheets, and the export writes the main window's data into that sheet and
// saves the workbook in place. Each button press starts a private spreadsheet instance of its
// own and quits it before it returns.
#include "calc/PolaOkna.h"
#include "platform/services/Services.h"
#include "platform/ui/Formularz.h"

#include <memory>
#include <string>

namespace orvik {

namespace drukuj_do_UT {
ORVIK_KONTROLKA(Etykieta, Za); // "Zakładka:"
ORVIK_KONTROLKA(Przycisk, BitBtn1);    // chooses the workbook
ORVIK_KONTROLKA(Lista, ComboBoxUT);    // the sheet to write
ORVIK_KONTROLKA(Opcje, RadioGroup1);   // existing state or variant
ORVIK_KONTROLKA(Przycisk, BitBtn2);    // writes
} // namespace drukuj_do_UT

class TDrukujDoUT : public TForm {
public:
    // The main window's fields, read when the export writes.
    explicit TDrukujDoUT(std::unique_ptr<PolaOkna> polaGlownegoOkna);

    static const TabelaFormy& Tabela();

    const FileDialogOptions OpenDialogUT;

private:
    void FormActivate();
    // Chooses the workbook and lists its visible known sheets.
    void BitBtn1Click();
    // Writes the chosen sheet and saves the workbook.
    void BitBtn2Click();

    std::unique_ptr<PolaOkna> polaGlownegoOkna_;
    // The workbook listed last; forgotten at every activation.
    std::string nazwaPlikuUT;
};

extern TDrukujDoUT* DrukujDoUT;

} // namespace orvik
