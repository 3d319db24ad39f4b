// The energy-analysis report of the OBLICZ scenarios' building (tests/scenarios/raport_druk.script)
// built from its staged fields, and one of its five pages printed at 600 dpi into an image.
#include "PolaWPamieci.h"
#include "TekstyOknaGlownego.h"
#include "calc/NazwyOknaGlownego.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmPreview.h"
#include "reports/okna/SekcjeRaportu.h"
#include "reports/okna/wydruk.h"
#include "platform/services/Program.h"
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace orvik;

// The main window after OBLICZ on that building, as the report reads it.
std::unique_ptr<PolaWPamieci> Budynek()
{
    using namespace velu1;
    auto p = std::make_unique<PolaWPamieci>();
    for (NazwaPola n : test::KontrolkiTekstoweOknaGlownego()) p->teksty[n] = "";
    const WartosciPol<std::string> pola = {
        {Edit1, "Łódź"}, {Edit3, "ul. Piotrkowska"}, {Edit4, "12"}, {Edit7, "Łódź"},
        {Edit9, "ul. Piotrkowska"}, {Edit10, "12"}, {EInwest, "Spółdzielnia Zorza"}, {MaskEdit1, "  .  .  "},
        {Edit13, "1"}, {Edit14, "4"}, {Edit15, "100"}, {Edit109, "310"}, {Edit16, "250"}, {Edit110, "1,24"},
        {Edit138, "1"}, {Edit17, "100"}, {Edit18, "0,3"}, {Edit33, "100,00"}, {ComboBox3, "S"},
        {Edit173, "1"}, {Edit34, "10"}, {Edit35, "2,0"}, {Edit36, "0,7"}, {Edit58, "10,00"},
        {Edit162, "1"}, {Edit59, "100"}, {Edit60, "0,2"}, {Edit166, "1"}, {Edit61, "100"}, {Edit62, "0,4"},
        {Edit84, "35,3"}, {Edit88, "16,4"}, {Edit94, "51,7"}, {Edit95, "5,3"}, {Edit98, "11,4"},
        {Edit115, "16,7"}, {Edit116, "36,7"}, {Edit97, "40,78"}, {Label76, "40,78 >= 37,40"},
        {Label78, "Wymagania prawne nie są spełnione!"}, {Edit85, "3,8"}, {LabelRoczneKoszty, "1725"},
        {LabelMiesieczneKoszty, "1,4"},
    };
    for (const auto& [pole, tekst] : pola) p->teksty[pole] = tekst;
    const char* const straty[9] = {"10,8", "7,2", "7,2", "10,1", "0,0", "0,0", "0,0", "0,0", "0,0"};
    const char* const moce[9] = {"1,2", "0,7", "0,8", "0,6", "0,0", "0,0", "0,0", "0,0", "0,0"};
    for (int k = 0; k < 9; ++k) {
        p->komorki[{velu1::SG2, 0, k}] = straty[k];
        p->komorki[{velu1::SG3, 0, k}] = moce[k];
        for (int c = 0; c < 3; ++c) p->komorki[{velu1::StringGrid30, c, k}] = "";
        for (int c = 0; c < 2; ++c) p->komorki[{velu1::StringGrid32, c, k}] = "";
    }
    p->komorki[{velu1::SG4, 0, 0}] = "0,5";
    p->komorki[{velu1::SG4, 0, 1}] = "0,0";
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) p->komorki[{velu1::StringGrid31, c, r}] = "";
    for (const SekcjaRaportu& s : SekcjeRaportu())
        if (s.strona) p->widocznosci[*s.strona] = false;
    p->widocznosci[velu1::TabSheet2] = p->widocznosci[velu1::TabSheet3] = true;
    p->widocznosci[velu1::TabSheet4] = p->widocznosci[velu1::TabSheet19] = false;
    return p;
}

TForm30& Raport(TQmImagePrintDevice*& arkusze)
{
    static int argc = 1;
    static char nazwa[] = "reports_benchmarks";
    static char* argv[] = {nazwa, nullptr};
    static TApplication* aplikacja = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The report keeps its business-card settings in the program's directory: not the caller's.
        const auto folder = std::filesystem::temp_directory_path() / ("orvik-raport-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        katalogProgramu = folder.string();
        return new TApplication(argc, argv);
    }();
    (void)aplikacja;
    Application->DestroyForms();
    InstallScriptedServices();
    auto urzadzenie = std::make_unique<TQmImagePrintDevice>(600);
    arkusze = urzadzenie.get();
    TForm30& okno = *Application->CreateForm<TForm30>(Budynek(), std::make_unique<PolaWPamieci>(), std::move(urzadzenie));
    okno.UstawListeRozdzialow();
    okno.WypelnijTabeleRaportu();
    return okno;
}

// Argument: the page printed.
void ZbudujIWydrukujStrone(benchmark::State& state)
{
    TQmImagePrintDevice* arkusze = nullptr;
    TForm30& okno = Raport(arkusze);
    const int strona = static_cast<int>(state.range(0));
    for (auto _ : state) {
        okno.BudujRaport();
        TQmPreview& p = okno.Podglad();
        for (int k = 1; k < strona; ++k) p.NextPage();
        p.PrintCurrentPage();
        benchmark::DoNotOptimize(arkusze->Sheets().front().Image.constBits());
    }
    if (okno.Podglad().PageCount() != 5 || arkusze->Sheets().size() != 1) state.SkipWithError("not the five-page report");
}

void ZbudujRaport(benchmark::State& state)
{
    TQmImagePrintDevice* arkusze = nullptr;
    TForm30& okno = Raport(arkusze);
    for (auto _ : state) okno.BudujRaport();
}

// Argument: the page printed, the report built once.
void WydrukujStrone(benchmark::State& state)
{
    TQmImagePrintDevice* arkusze = nullptr;
    TForm30& okno = Raport(arkusze);
    okno.BudujRaport();
    TQmPreview& p = okno.Podglad();
    for (int k = 1; k < state.range(0); ++k) p.NextPage();
    for (auto _ : state) p.PrintCurrentPage();
}

} // namespace

BENCHMARK(ZbudujRaport)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(WydrukujStrone)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ZbudujIWydrukujStrone)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
