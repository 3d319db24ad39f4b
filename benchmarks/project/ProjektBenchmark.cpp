// A populated project (every field of the record filled, as the test builder tags it) saved and
// opened whole on the real windows, headless, and the record's codec alone.
#include "WzorzecRekordu.h"
#include "app/PrzywrocProjekt.h"
#include "app/velu1.h"
#include "app/velu1_projekt.h"
#include "app/velu1_wyczysc.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/services/Program.h"
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"
#include "project/PlikProjektu.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace orvik;

const std::filesystem::path& Folder()
{
    static const auto folder = std::filesystem::temp_directory_path() / ("orvik-benchmark-" + std::to_string(::getpid()));
    return folder;
}

std::vector<std::uint8_t> Rekord()
{
    OknaWPamieci okna = wzorzec::OknaTestowe();
    okna.teksty[{Forma::Form1, "MaskEdit1"}] = "12.03.05";
    okna.indeksy[{Forma::Form1, "RadioGroup1"}] = 1;
    okna.indeksy[{Forma::Form1, "ComboBox4"}] = 3;
    return wzorzec::Rekord(okna);
}

std::string PlikProjektu()
{
    const auto plik = Folder() / "projekt.okp";
    const auto bajty = Rekord();
    std::ofstream(plik, std::ios::binary).write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
    return plik.string();
}

TForm1& Okna()
{
    static int argc = 1;
    static char nazwa[] = "project_benchmarks";
    static char* argv[] = {nazwa, nullptr};
    static TApplication* aplikacja = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        std::filesystem::create_directories(Folder() / "wysylane");
        ::setenv("ORVIK_DATA_DIR", (Folder() / "dane").c_str(), 1);
        ::setenv("ORVIK_SHIPPED_DATA", (Folder() / "wysylane").c_str(), 1);
        return new TApplication(argc, argv);
    }();
    (void)aplikacja;
    Application->DestroyForms();
    InstallScriptedServices();
    Form1 = Application->CreateForm<TForm1>();
    Form5 = Application->CreateForm<TForm5>();
    Form15 = Application->CreateForm<TForm15>();
    Form1->Show();
    return *Form1;
}

ScriptedMessageService& Komunikaty() { return dynamic_cast<ScriptedMessageService&>(Services::messages()); }
ScriptedFileDialogService& Dialogi() { return dynamic_cast<ScriptedFileDialogService&>(Services::files()); }

void BM_Otworz(benchmark::State& state)
{
    TForm1& okno = Okna();
    const std::string plik = PlikProjektu();
    for (auto _ : state) {
        Dialogi().queuePath(plik);
        okno.Otwrz1Click();
    }
    if (Komunikaty().takeShown().back().text != "Projekt został pomyślnie odczytany z pliku!")
        state.SkipWithError("the project did not open");
}
BENCHMARK(BM_Otworz)->Unit(benchmark::kMicrosecond);

void BM_Zapisz(benchmark::State& state)
{
    TForm1& okno = Okna();
    Dialogi().queuePath(PlikProjektu());
    okno.Otwrz1Click();
    const std::string plik = (Folder() / "zapis.okp").string();
    for (auto _ : state) {
        Dialogi().queuePath(plik);
        okno.Projekt().ZapiszPlik();
    }
    if (Komunikaty().takeShown().back().text != "Projekt został pomyślnie zapisany w pliku!")
        state.SkipWithError("the project was not saved");
}
BENCHMARK(BM_Zapisz)->Unit(benchmark::kMicrosecond);

// Where Open's time goes: the reset, and the values written into the windows.
void BM_Wyczysc(benchmark::State& state)
{
    TForm1& okno = Okna();
    for (auto _ : state) okno.Czyszczenie().WyczyscProjekt();
}
BENCHMARK(BM_Wyczysc)->Unit(benchmark::kMicrosecond);

void BM_Przywroc(benchmark::State& state)
{
    TForm1& okno = Okna();
    const WartosciProjektu wartosci = OdkodujProjekt(RecordBuffer(Rekord()));
    for (auto _ : state) PrzywrocProjekt(okno, *Form5, *Form15, wartosci);
}
BENCHMARK(BM_Przywroc)->Unit(benchmark::kMicrosecond);

void BM_Kodek(benchmark::State& state)
{
    const RecordBuffer rekord(Rekord());
    for (auto _ : state) benchmark::DoNotOptimize(ZakodujProjekt(OdkodujProjekt(rekord)));
}
BENCHMARK(BM_Kodek)->Unit(benchmark::kMicrosecond);

void BM_CzytajISprawdz(benchmark::State& state)
{
    const std::string plik = PlikProjektu();
    for (auto _ : state) benchmark::DoNotOptimize(WczytajWartosciProjektu(plik));
}
BENCHMARK(BM_CzytajISprawdz)->Unit(benchmark::kMicrosecond);

} // namespace
