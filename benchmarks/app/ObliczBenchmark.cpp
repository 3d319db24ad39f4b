// One whole OBLICZ run on the main window, on the small building of the OBLICZ scenarios
// (tests/scenarios/oblicz_*.script): validation, snapshot, E, Q, the heat use and the lumped fuel
// cost of a gas-fired boiler house, the costs, the heat-cost check, the optimisation declined.
// Each timed run is a repeated one, so it also answers the heat-use question. The message boxes are
// the program's own, on the screen, each answered by the key the user would press; the time is the
// user's path with them, and the counter "poza_komunikatami" gives the seconds per run spent outside
// the boxes ("komunikaty" of them per run, some 2.5 ms each offscreen).
// And the optimisation of all 51 slots on that building's computed data, by SPBT or by NPV.
#include "OknaKomunikatow.h"
#include "app/PolaFormy.h"
#include "app/velu1.h"
#include "app/velu1_optymalizacja.h"
#include "auxiliary/okna/helpWspKorWent.h"
#include "auxiliary/okna/velu10.h"
#include "calc/DaneObliczen.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "calc/WierszePrzegrod.h"
#include "calc/NazwyWentylacjiPo.h"
#include "optim/obliczenia/WejscieOptymalizacji.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/services/Program.h"
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Ui.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace orvik;
using namespace orvik::velu1;

TForm1& Okno(bool dokladna)
{
    static int argc = 1;
    static char nazwa[] = "app_benchmarks";
    static char* argv[] = {nazwa, nullptr};
    static TApplication* aplikacja = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        const auto folder = std::filesystem::temp_directory_path() / ("orvik-benchmark-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "wysylane");
        // An installation ships its catalogues; empty ones do for these runs.
        for (const char* katalog : {"Temp.dta", "MatDoc.dta"}) std::ofstream(folder / "wysylane" / katalog, std::ios::binary);
        ::setenv("ORVIK_DATA_DIR", (folder / "dane").c_str(), 1);
        ::setenv("ORVIK_SHIPPED_DATA", (folder / "wysylane").c_str(), 1);
        return new TApplication(argc, argv);
    }();
    (void)aplikacja;
    Application->DestroyForms();
    InstallScriptedServices();
    Form1 = Application->CreateForm<TForm1>();
    TForm1& okno = *Form1;
    // The windows OBLICZ reaches, as the start-up creates them: even a declined optimisation asks
    // the optimisation window whether the assessment page may show.
    Form5 = Application->CreateForm<TForm5>();
    Form15 = Application->CreateForm<TForm15>();
    Form10 = Application->CreateForm<TForm10>(std::make_unique<PolaFormy>(okno), std::make_unique<PolaFormy>(*Form15));
    Form40 = Application->CreateForm<TForm40>();
    okno.Show();
    const std::pair<NazwaEdycji, const char*> pola[] = {
        {Edit13, "1"},    {Edit14, "4"},   {Edit15, "100"}, {Edit16, "250"}, {Edit83, "20"},
        {Edit17, "100"},  {Edit18, "0,3"}, {Edit34, "10"},  {Edit35, "2,0"}, {Edit36, "0,7"},
        {Edit118, "-10"}, {Edit119, "5"},  {Edit59, "100"}, {Edit60, "0,2"}, {Edit61, "100"},
        {Edit62, "0,4"},  {Edit73, "1"},   {Edit75, "1"},   {Edit82, "200"}, {Edit277, "1"},
        {Edit294, "1"},   {Edit278, "1"},  {Edit286, "1"},
    };
    for (const auto& [pole, tekst] : pola) okno.Edyta(pole)->SetText(tekst);
    okno.Lista(ComboBox1)->SetText("-20");
    okno.Lista(ComboBox2)->SetText("Testowa");
    for (int m = 0; m < 12; ++m) {
        okno.Siatka(StringGrid1)->SetCells(m, 0, "0,0");
        okno.Siatka(StringGrid1)->SetCells(m, 1, m < 3 || m > 8 ? "30" : "0");
    }
    if (dokladna) okno.DokladnaClick();
    okno.Lista(ComboBoxProdukcjaCiepla)->SetItemIndex(0);
    okno.ComboBoxProdukcjaCieplaChange();
    return okno;
}

// The boxes the user sees from here on, answered by keys.
OknaKomunikatow& KomunikatyNaEkranie()
{
    auto komunikaty = std::make_unique<OknaKomunikatow>();
    OknaKomunikatow& zainstalowane = *komunikaty;
    Services::install(std::move(komunikaty));
    return zainstalowane;
}

using Klawisz = OknaKomunikatow::Klawisz;

// The timed runs, then beside their time the part spent outside the message boxes. Hands back the
// texts of the boxes the timed runs showed.
template <class Przebieg>
std::vector<std::string> MierzZKomunikatami(benchmark::State& state, OknaKomunikatow& komunikaty, Przebieg przebieg)
{
    komunikaty.pokazane();
    komunikaty.czasWOknach();
    const auto od = std::chrono::steady_clock::now();
    for (auto _ : state) przebieg();
    const std::chrono::duration<double> poza = std::chrono::steady_clock::now() - od - komunikaty.czasWOknach();
    std::vector<std::string> pokazane = komunikaty.pokazane();
    state.counters["poza_komunikatami"] = benchmark::Counter(poza.count(), benchmark::Counter::kAvgIterations);
    state.counters["komunikaty"] = benchmark::Counter(static_cast<double>(pokazane.size()), benchmark::Counter::kAvgIterations);
    return pokazane;
}

void Oblicz(TForm1& okno, OknaKomunikatow& komunikaty, bool pytanieOZuzycie)
{
    if (pytanieOZuzycie) komunikaty.kolejnyKlawisz(Klawisz::Enter); // "Tak"
    komunikaty.kolejnyKlawisz(Klawisz::Escape); // "Nie": no optimisation
    komunikaty.kolejnyKlawisz(Klawisz::Enter);  // "OK"
    okno.ObliczClick();
}

const char* const Udane = "Wszystkie obliczenia zostały pomyślnie wykonane!";

void BM_Oblicz(benchmark::State& state)
{
    const bool dokladna = state.range(0) != 0;
    TForm1& okno = Okno(dokladna);
    OknaKomunikatow& komunikaty = KomunikatyNaEkranie();
    Oblicz(okno, komunikaty, false);  // fills the heat use: every later run asks about it
    const auto pokazane = MierzZKomunikatami(state, komunikaty, [&] { Oblicz(okno, komunikaty, true); });
    if (pokazane.empty() || pokazane.back() != Udane) state.SkipWithError("OBLICZ did not finish");
    state.SetLabel(dokladna ? "detailed method" : "simplified method");
}
BENCHMARK(BM_Oblicz)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every slot ticked, with inputs an auditor might type: 3 cm of insulation for 10 zł/m² more, or
// the NPV of 20 years at 8 % and 2 %; window rows with three replacements each.
struct WszystkiePrzegrody {
    std::array<TParametryDociepleniaSPBT, 19> spbt{};
    std::array<TParametryDociepleniaNPV, 19> npv{};
    std::array<TParametryWymianyOkna, 32> okna{};
    WejscieOptymalizacji wejscie;

    explicit WszystkiePrzegrody(bool kryteriumSPBT)
    {
        for (auto& p : spbt) {
            p = {.lambdaDocieplenia = 0.04f, .tw = 20, .tz = -20};
            for (std::size_t i = 0; i < p.cenyDocieplenia.size(); ++i) p.cenyDocieplenia[i] = 60 + 3.0f * static_cast<float>(i);
        }
        npv.fill({.lambdaDocieplenia = 0.04f, .kosztStaly = 50, .kosztMaterialu = 250, .liczbaLat = 20, .tw = 20});
        for (auto& p : okna) {
            p = {.aIstniejacegoOkna = 1, .dlugoscSzczelin = 2, .tw = 20, .tz = -20, .liczbaWariantow = 3};
            p.uWariantow = {1.8f, 1.5f, 1.1f};
            p.aWariantow = {0.6f, 0.4f, 0.3f};
            p.cenyWariantow = {400, 500, 700};
        }
        wejscie.wybor.zaznaczona.fill(true);
        wejscie.wybor.stronaWidoczna.fill(true);
        wejscie.spbt = kryteriumSPBT;
        wejscie.parametrySPBT = spbt;
        wejscie.parametryNPV = npv;
        wejscie.parametryOkien = okna;
        wejscie.parametryEkonomiczne = {.stopaDyskontowa = 8, .stopaWzrostuKosztow = 2};
    }
};

void BM_OptymalizujPrzegrody(benchmark::State& state)
{
    const bool spbt = state.range(0) == 0;
    TForm1& okno = Okno(false);
    auto& komunikaty = dynamic_cast<ScriptedMessageService&>(Services::messages());
    komunikaty.queueAnswer(MsgResult::No);
    komunikaty.queueAnswer(MsgResult::Ok);
    okno.ObliczClick();
    // The building has few partitions of its own: every other slot gets a U before as well.
    TDaneObliczen& d = daneObliczen;
    d.scianaZewnU.fill("1,2");
    d.oknoU.fill("2,6");
    d.dachU.fill("0,9");
    d.stropNadPiwnicaU.fill("1,1");
    d.scianaPiwnicyU.fill("1,4");
    d.podlogaStrefa1U = d.stropNadPrzejazdemU = "1,0";
    const WszystkiePrzegrody przegrody(spbt);
    komunikaty.takeShown();
    for (auto _ : state) okno.Optymalizacja().OptymalizujPrzegrody(przegrody.wejscie);
    if (!komunikaty.takeShown().empty()) state.SkipWithError("the optimisation said something");
    state.SetLabel(spbt ? "SPBT, 51 slots" : "NPV, 51 slots");
}
BENCHMARK(BM_OptymalizujPrzegrody)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole OBLICZ answered "Yes" on a building with data in all 51 slots: the optimisation window
// with every slot ticked and its preset inserted, its command, the ventilation-after window left
// with DALEJ, the comparison and the assessment, as the script driver runs the modal windows.
void BM_ObliczZOptymalizacja(benchmark::State& state)
{
    TForm1& okno = Okno(false);
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        if (okno.Edyta(w.pole)->Text().empty()) okno.Edyta(w.pole)->SetText("10");
        if (okno.Edyta(w.u)->Text().empty()) okno.Edyta(w.u)->SetText(w.tr ? "2,6" : "1,2");
        if (w.tr && okno.Edyta(*w.tr)->Text().empty()) okno.Edyta(*w.tr)->SetText("0,7");
    }
    Application->SetModalPump([](TForm& forma) {
        // The script driver lets the events settle before each line, so does this pump.
        Application->ProcessMessages();
        if (&forma == Form5) {
            for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
                Form5->PoleWyboru(slot.poleWyboru)->SetChecked(true);
                Kontrolka(*Form5, slot.przyciskStandardowy)->Click();
            }
            Form5->PRZEPROWADOPTYMALIZACJ1Click();
        } else if (&forma == Form15) {
            Kontrolka(*Form15, velu15::BitBtn1)->UserClick();
        } else {
            forma.Close();
        }
    });
    OknaKomunikatow& komunikaty = KomunikatyNaEkranie();
    // "Tak" to every question: the heat use and the optimisation.
    okno.ObliczClick();
    const auto pokazane = MierzZKomunikatami(state, komunikaty, [&] { okno.ObliczClick(); });
    if (pokazane.empty() || pokazane.back() != Udane)
        state.SkipWithError("OBLICZ did not finish");
    if (!okno.TabSheet19->TabVisible()) state.SkipWithError("no assessment");
    state.SetLabel("51 slots ticked, to the assessment");
    Application->SetModalPump({});
}
BENCHMARK(BM_ObliczZOptymalizacja)->Unit(benchmark::kMicrosecond);

} // namespace
