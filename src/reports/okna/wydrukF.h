#pragma once
// Print preview of the area calculator's results: the walls, windows and doors by type, each as a
// table under its title. While it is open the calculator's three result grids are lent to it
// with a heading row and a "RAZEM" row; closing gives them back as they were.
#include "platform/base/NazwaKontrolki.h"
#include "calc/PolaOkna.h"
#include "platform/ui/Ui.h"
#include "reports/okna/Milimetry.h"
#include "reports/okna/PodgladWydruku.h"
#include "reports/okna/SiatkaWydruku.h"

#include <vector>
#include <memory>

namespace orvik {

namespace wydrukF {
// The menu "Ustawienia", in its order.
ORVIK_KONTROLKA(PozycjaMenu, Ustawienia1);
ORVIK_KONTROLKA(PozycjaMenu, Nagwek1);
ORVIK_KONTROLKA(PozycjaMenu, ciany1);
ORVIK_KONTROLKA(PozycjaMenu, Okna1);
ORVIK_KONTROLKA(PozycjaMenu, Drzwi1);
ORVIK_KONTROLKA(PozycjaMenu, Wydrukna1stronie1);
} // namespace wydrukF

class TForm33 : public TForm {
public:
    // The calculator whose grids and totals it prints and the main window's fields (the
    // building's address for the header). Without a device it prints on the program's printer.
    TForm33(TForm& kalkulator, std::unique_ptr<PolaOkna> polaGlownegoOkna,
            std::unique_ptr<TQmPrintDevice> drukarka = nullptr);

    TQmPreviewControl* QmP;
    TQmPageNavigatorControl* QmPageNavigator1;
    TMainMenu* MainMenu1;
    TMenuItem* Nagwek1;
    TMenuItem* ciany1;
    TMenuItem* Okna1;
    TMenuItem* Drzwi1;
    TMenuItem* Wydrukna1stronie1;

    TQmPreview& Podglad() const { return QmP->Preview(); }

    void UstawNaglowek();
    void BudujWydruk();

private:
    // A section's grid and its grid printer (GSc, GOk, GDz).
    struct Tabela {
        PozyczonaSiatka siatka;
        DrukarkaSiatki drukarka;
        // The "RAZEM" row while the grid is lent: the first with an empty column 0, counted once
        // rather than for every cell drawn.
        int razem = -1;
    };

    void PrzygotujWydruk();
    void FormActivate();
    void FormClose();
    void PrzygotujTabele();
    void PrzywrocTabele();
    void DrukujSekcje(int sekcja, Milimetry przesuniecie);
    void Przelacz(TMenuItem& pozycja);
    void UstawDrukarke(int sekcja);

    TForm& kalkulator_;
    std::unique_ptr<PolaOkna> pola_;
    std::vector<Tabela> tabele_;
    Milimetry srodekStrony_ = 105_mm;
    bool pierwszaSekcja_ = true;
    // Where the table printed last ends on its last page.
    Milimetry koniecTabeli_;
};

extern TForm33* Form33;

} // namespace orvik
