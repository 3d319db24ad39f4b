#pragma once
// What the calculators' printouts share: the preview and its navigator in a window, the
// "Wydruki" menu, and the grid printer of a calculator's grid.
#include "calc/PolaOkna.h"
#include "platform/base/NazwaKontrolki.h"
#include "platform/ui/Ui.h"
#include "print/QmControls.h"
#include "print/QmGridPrint.h"
#include "reports/okna/Milimetry.h"

#include <functional>
#include <memory>
#include <string>

namespace orvik {

namespace podglad {
// The navigator's panel and the "Wydruki" menu, in its order.
ORVIK_KONTROLKA(Panel, Panel2);
ORVIK_KONTROLKA(PozycjaMenu, Wydruki1);
ORVIK_KONTROLKA(PozycjaMenu, Drukujwszystko1);
ORVIK_KONTROLKA(PozycjaMenu, Drukujbiecstron1);
ORVIK_KONTROLKA(PozycjaMenu, N1);
ORVIK_KONTROLKA(PozycjaMenu, Koniec1);
} // namespace podglad

class TQmPrintDevice;

struct PodgladWydruku {
    TQmPreviewControl* QmP;
    TQmPageNavigatorControl* QmPageNavigator1;
};

// A printout's window: captioned, with a fixed border, centred on the screen, 727 × 560 pixels.
void UstawOknoWydruku(TForm& okno, const std::string& podpis);

// The preview filling its parent, and a panel 50 pixels high at the bottom of the window with the
// navigator's first, previous, next, last page and zoom buttons; A4 portrait, one page per sheet, dotted silver
// margin lines 12.7 mm from every edge, printing in monochrome at medium quality, collated, simplex,
// as "<document>". Without a device it prints on the program's printer.
PodgladWydruku UtworzPodglad(TForm& okno, TWinControl& rodzic, std::unique_ptr<TQmPrintDevice> drukarka);

// The navigator's page and zoom buttons, without the print and setup ones.
void PokazPrzyciskiStron(TQmPageNavigatorControl& nawigator);

// The pages and the job every printout shares: A4 portrait, one page per sheet, the dotted silver
// margins 12.7 mm from every edge, monochrome at medium quality, collated, simplex, "<document>".
void UstawStronyA4(TQmPreview& podglad);

// The calculators' header and footer: both shown; the header's centre caption alone (set by the
// printout), Arial 12; the footer's the program's name and version at the left and "Strona k z N"
// in the centre, Arial 10.
void UstawNaglowekIStopke(TQmPreview& podglad);

// The building's address as the main window holds it: town, street and house number.
std::string AdresBudynku(const PolaOkna& glowneOkno);

// "Wydruki" with "Drukuj wszystko" (podpis), "Drukuj bieżącą stronę", a separator and "Koniec".
TMenuItem* UtworzMenuWydruki(TForm& okno, TMainMenu& menu, TQmPreview& podglad, const std::string& podpis);

// The document built anew: emptied, the pages drawn in one update bracket (closed on failure
// too), the first page shown.
void ZbudujDokument(TQmPreview& podglad, const std::function<void()>& strony);

// A printout's activation on a calculator's grids: when a step fails, the grids lent so far go
// back and the window closes before the error is reported.
void AktywujWydruk(TForm& okno, const std::function<void()>& kroki, const std::function<void()>& przywroc);

// A grid printer of the grid on the preview, its fonts Arial of the sizes given, text scaled and
// word-wrapped.
struct DrukarkaSiatki {
    std::unique_ptr<TQmStringGridModel> model;
    std::unique_ptr<TQmGridPrint> drukarka;
};
DrukarkaSiatki UtworzDrukarke(const TStringGrid& siatka, TQmPreview& podglad, int rozmiar, int rozmiarStalych);
std::unique_ptr<TQmGridPrint> UtworzDrukarke(TQmGridModel& model, TQmPreview& podglad, int rozmiar, int rozmiarStalych);

// Where a section starts whose first `wysokosc` must stand together on a page: at y, or at `gora`
// of a new page when it would reach below the lowest line the grid printer may fill.
Milimetry MiejsceSekcji(TQmPreview& podglad, const TQmAbstractGridPrint& drukarka, Milimetry y, Milimetry wysokosc,
                        Milimetry gora);

} // namespace orvik
