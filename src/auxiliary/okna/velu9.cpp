#include "auxiliary/okna/velu9.h"

#include "platform/base/NazwaKontrolki.h"
#include "platform/services/InstallDirectory.h"
#include "platform/services/ProgramInfo.h"
#include "platform/ui/NowaKontrolka.h"

namespace orvik {

namespace velu9 {
// The splash window's controls, made by hand.
ORVIK_KONTROLKA(Obraz, Image1);
ORVIK_KONTROLKA(Etykieta, Label1);
} // namespace velu9

namespace {

// The program's directory is prepared by the main window, created after the splash, so the
// picture comes from the shipped data. Without it the splash still shows the version and the bar.
void WczytajObrazPowitania(TImage& obraz)
{
    const auto dane = FindShippedData(DefaultInstallLocations().shippedDataCandidates);
    if (dane) obraz.LoadFromFileWhenNeeded((*dane / "splash.jpg").string());
}

} // namespace

TForm9::TForm9() : TForm("Form9")
{
    SetCaption(nazwaProgramu);
    SetClientSize(730, 523);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);

    // The picture fills the window; the version and the bar stand on it.
    auto* obraz = NowaKontrolka(this, velu9::Image1);
    obraz->SetBounds(0, 0, 730, 523);
    obraz->SetStretch(true);
    WczytajObrazPowitania(*obraz);

    Label1 = NowaKontrolka(this, velu9::Label1);
    Label1->SetBounds(44, 222, 300, 20);
    Label1->SetCaption("v. " + wersjaProgramu);

    ProgressBar1 = new TProgressBar(this, "ProgressBar1");
    ProgressBar1->SetBounds(40, 480, 650, 18);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(42);
    ProgressBar1->SetStep(1);
}

} // namespace orvik
