// A page of each calculator's printout, as the user gets it: the document built again (the area
// printout's walls section on one page with its heading and totals rows; the U-value printout's
// layer page with thirteen layers, every correction and the computed bridge page), then its first
// page printed into a PDF file at 600 per inch.
#include "auxiliary/dane/NazwyORVIK_F.h"
#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/okna/ORVIK_F.h"
#include "auxiliary/okna/velu2.h"
#include "print/QmPdfPrintDevice.h"
#include "print/QmPreview.h"
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Formularz.h"
#include "reports/okna/wydrukF.h"
#include "reports/okna/wydrukU.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

using namespace orvik;

// Nothing of the main window is read but the address.
class Adres : public PolaOkna {
public:
    std::string tekst(NazwaPola) const override { return "Kraków"; }
    void ustawTekst(NazwaPola, const std::string&) override {}
    int indeks(NazwaPola) const override { return -1; }
    bool zaznaczony(NazwaPola) const override { return false; }
    std::string komorka(NazwaSiatki, int, int) const override { return {}; }
    void ustawKomorke(NazwaSiatki, int, int, const std::string&) override {}
    int biezacyWiersz(NazwaSiatki) const override { return 0; }
    void ustawBiezacyWiersz(NazwaSiatki, int) override {}
    bool widoczny(NazwaPola) const override { return true; }
    void ustawWidoczny(NazwaPola, bool) override {}
    void ustawKolorCzcionki(NazwaPola, Kolor) override {}
    void ustawLewo(NazwaPola, int) override {}
};

std::filesystem::path Folder()
{
    static int argc = 1;
    static char nazwa[] = "reports_benchmarks";
    static char* argv[] = {nazwa, nullptr};
    static const std::filesystem::path folder = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        new TApplication(argc, argv);
        return std::filesystem::temp_directory_path() / ("orvik-wydruki-" + std::to_string(::getpid()));
    }();
    std::filesystem::create_directories(folder);
    Application->DestroyForms();
    InstallScriptedServices();
    return folder;
}

// Times the build and the print of the first page while the printout is open, as the user has it.
template <typename Okno>
void Zmierz(benchmark::State& state, Okno& okno, const std::function<void()>& buduj, const std::filesystem::path& folder)
{
    Application->SetModalPump([&](TForm&) {
        for (auto _ : state) {
            buduj();
            okno.Podglad().PrintCurrentPage();
        }
        okno.Close();
    });
    okno.ShowModal();
    Application->SetModalPump(nullptr);
    std::filesystem::remove_all(folder);
}

void StronaWydrukuPowierzchni(benchmark::State& state)
{
    const auto folder = Folder();
    auto* kalkulator = Application->CreateForm<TForm29>(std::make_unique<Adres>());
    TStringGrid& sciany = *Kontrolka(*kalkulator, orvik_f::StringGrid3);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < sciany.ColCount(); ++c) sciany.SetCells(c, r, c == 0 ? std::to_string(r + 1) : "12,34");
    auto* okno = Application->CreateForm<TForm33>(*kalkulator, std::make_unique<Adres>(),
                                                  std::make_unique<TQmPdfPrintDevice>((folder / "f.pdf").string()));
    for (TMenuItem* pozycja : {okno->Okna1, okno->Drzwi1}) pozycja->UserClick();
    Zmierz(state, *okno, [okno] { okno->BudujWydruk(); }, folder);
}

void StronaWydrukuU(benchmark::State& state)
{
    using namespace velu2;
    const auto folder = Folder();
    auto* kalkulator = Application->CreateForm<TForm2>();
    TStringGrid& sg1 = *Kontrolka(*kalkulator, SG1);
    for (int r = 0; r < 13; ++r) {
        sg1.SetCells(0, r, std::to_string(r + 1));
        sg1.SetCells(1, r, "Wełna mineralna w płytach półtwardych");
        sg1.SetCells(2, r, "0,040");
        sg1.SetCells(3, r, "0,10");
    }
    kalkulator->liczbaWarstw = 13;
    for (auto pole : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) Kontrolka(*kalkulator, pole)->SetChecked(true);
    auto* okno = Application->CreateForm<TForm50>(*kalkulator, std::make_unique<TQmPdfPrintDevice>((folder / "u.pdf").string()));
    Zmierz(state, *okno, [okno] { okno->BudujWydrukU(); }, folder);
}

} // namespace

BENCHMARK(StronaWydrukuPowierzchni)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(StronaWydrukuU)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
