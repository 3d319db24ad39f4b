#pragma once
// Print preview of the energy-analysis report. Every showing copies the main window's texts into
// the hidden staging tables, makes available (and ticks) the sections whose results exist, and
// lays the ticked sections out as pages; the user unticks sections, moves the business card and
// prints all pages or the current one. The window builds its controls and attaches its handlers;
// the section list and the business card's file each have a collaborator of their own.
#include "calc/PolaOkna.h"
#include "platform/ui/Formularz.h"
#include "print/QmControls.h"
#include "reports/okna/NazwyRaportu.h"
#include "reports/pliki/PlikiFirmy.h"

#include <memory>
#include <string>

namespace orvik {

class TQmGridPrint;
class TQmPrintDevice;

class ListaRozdzialow;
class MalarzRaportu;
class TabeleRobocze;
class WizytowkaRaportu;

class TForm30 : public TForm {
public:
    // The main window's and the optimisation window's fields, read at every showing. Without a
    // device the report prints on the program's printer.
    TForm30(std::unique_ptr<PolaOkna> polaGlownegoOkna, std::unique_ptr<PolaOkna> polaOptymalizacji,
            std::unique_ptr<TQmPrintDevice> drukarka = nullptr);
    ~TForm30() override;

    static const TabelaFormy& Tabela();

    TCheckListBox* CheckLB;
    TMainMenu* MainMenu1;
    TMenuItem* Firma1;
    TMenuItem* Drukujwszystko1;
    TMenuItem* Drukujbiecstron1;
    TMenuItem* Koniec1;

    TQmPreview& Podglad() const { return QmP->Preview(); }
    TStringGrid& Siatka(NazwaSiatki nazwa) const;
    TQmGridPrint& Drukarka(NazwaDrukarki nazwa) const;

    // The business card's place and scale, read at creation and written at the end.
    ParametryLoga wizytowka;
    // The row of the optimisation table holding the chosen variant.
    int wierszOptimum = 0;

    // The steps of a showing, for code that runs them on their own.
    void UstawListeRozdzialow();
    void WypelnijTabeleRaportu();
    void BudujRaport();

private:
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void CheckLBClickCheck();
    void Firma1Click();

    TQmPreviewControl* QmP;
    std::unique_ptr<PolaOkna> pola_;
    std::unique_ptr<PolaOkna> polaOptymalizacji_;
    std::unique_ptr<TabeleRobocze> tabele_;
    std::unique_ptr<MalarzRaportu> malarz_;
    std::unique_ptr<ListaRozdzialow> lista_;
    std::unique_ptr<WizytowkaRaportu> obslugaWizytowki_;
};

extern TForm30* Form30;

} // namespace orvik
