// The U-value calculator around its calculation: the reset at each opening, the layer commands,
// the project files (also hostile ones), the typical partition's diagram, sending the result and
// the main window's "Oblicz U" buttons.
#include "support/OknoTest.h"
#include "support/PolaWPamieci.h"

#include "app/PolaFormy.h"

#include "auxiliary/dane/RodzajePrzegrodU.h"
#include "auxiliary/dane/WspolczynnikU.h"
#include "auxiliary/dane/WynikProjektuU.h"
#include "auxiliary/okna/TZ.h"
#include "auxiliary/okna/duzySchematPrzegrody.h"
#include "auxiliary/okna/katalogPrzegrod.h"
#include "auxiliary/okna/velu2.h"
#include "auxiliary/okna/velu3.h"
#include "auxiliary/okna/velu4.h"
#include "auxiliary/okna/velu6.h"
#include "platform/base/Cp1250.h"
#include "platform/base/Numbers.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"
#include "reports/okna/logo.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace orvik::test {
namespace {

using namespace velu2;
namespace fs = std::filesystem;

const std::string Uszkodzony = "ORVIK - Błąd | Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";

void ZapiszBajty(const fs::path& plik, const std::vector<std::uint8_t>& bajty)
{
    std::ofstream(plik, std::ios::binary).write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
}

bool Rowne(const TProjektU& a, const TProjektU& b)
{
    return a.liczbaWarstw == b.liczbaWarstw && a.kolumny == b.kolumny && a.teksty == b.teksty && a.znaczniki == b.znaczniki
           && a.indeksy == b.indeksy;
}

class OknoKalkulatoraUTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        fs::copy_file(fs::path(ORVIK_SHIPPED_DATA_DIR) / "cis.dta", katalog / "cis.dta");
        glowne.teksty = {{velu1::Edit83, "20"}, {velu1::ComboBox1, "-18"}};
        Form2 = okno = Application->CreateForm<TForm2>();
        okno->PolaczOknoGlowne({.pola = &glowne, .kodPrzegrodyU = [this] { return kod; }});
        okno->UstawOtwarcie(std::nullopt, false);
        okno->Show();
        okno->FormActivate();
    }
    void TearDown() override
    {
        Form2 = nullptr;
        OknoTest::TearDown();
    }
    void Warstwa(int r, const std::string& nazwa, const char* lambda, const char* inna, const char* d)
    {
        TStringGrid* sg1 = Kontrolka(*okno, SG1);
        sg1->SetCells(0, r, std::to_string(r + 1));
        sg1->SetCells(1, r, nazwa);
        sg1->SetCells(2, r, lambda);
        sg1->SetCells(3, r, d);
        Kontrolka(*okno, SG2)->SetCells(0, r, inna);
        okno->liczbaWarstw = std::max(okno->liczbaWarstw, r + 1);
    }
    // A wall of three layers with corrections and formal data, computed.
    void Sciana()
    {
        Kontrolka(*okno, ComboBox2)->UserChoose(9);
        Warstwa(0, "Tynk cementowo-wapienny", "0,82", "0,90", "0,015");
        Warstwa(1, "Mur z cegły pełnej", "0,77", "0,85", "0,25");
        Warstwa(2, "Styropian", "0,040", "0,045", "0,12");
        Kontrolka(*okno, PageControl1)->UserSelectPage(Kontrolka(*okno, TabSheet2));
        Kontrolka(*okno, CheckBox2)->UserClick();
        Kontrolka(*okno, Edit5)->UserType("0,02");
        Kontrolka(*okno, PageControl1)->UserSelectPage(Kontrolka(*okno, TabSheet1));
        Kontrolka(*okno, BitBtn4)->UserClick();
        Kontrolka(*okno, EditNazwaInwestora)->SetText("Zakład Żółwia");
        Kontrolka(*okno, MaskEditData)->SetText("12.05.26");
        Kontrolka(*okno, EditNumerRysunku)->SetText("R-12");
    }
    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) teksty.push_back(m.caption + " | " + m.text);
        return teksty;
    }
    std::string Uk() const { return Kontrolka(*okno, Label30)->Caption(); }
    // "Zapisz" into the file, the reset, and "Otwórz" of the same file.
    void ZapiszIOtworz(const fs::path& plik)
    {
        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        okno->FormActivate();
        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
    }

    PolaWPamieci glowne;
    int kod = 0;
    TForm2* okno = nullptr;
};

TEST_F(OknoKalkulatoraUTest, TheResetEmptiesTheWindowAndKeepsTheOpenersTemperatures)
{
    EXPECT_EQ(Kontrolka(*okno, Edit6)->Text(), "20");
    EXPECT_EQ(Kontrolka(*okno, Edit7)->Text(), "-18");
    EXPECT_FALSE(Kontrolka(*okno, BitBtn1)->Visible());
    Sciana();
    ASSERT_NE(Uk(), "0,000");
    Kontrolka(*okno, PageControl1)->UserSelectPage(Kontrolka(*okno, TabSheet3));
    Kontrolka(*okno, CheckBox6)->UserClick();
    Kontrolka(*okno, ComboBox4)->UserChoose(2);

    okno->UstawOtwarcie(TemperaturyU{"21", "5"}, true);
    okno->FormActivate();
    EXPECT_EQ(okno->liczbaWarstw, 0);
    EXPECT_EQ(Kontrolka(*okno, SG1)->Cells(1, 0), "");
    EXPECT_EQ(Kontrolka(*okno, SG2)->Cells(0, 2), "");
    EXPECT_EQ(Uk(), "0,000");
    EXPECT_FALSE(Kontrolka(*okno, Label33)->Visible());
    EXPECT_EQ(Kontrolka(*okno, ComboBox2)->ItemIndex(), 0);
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), "0,10");
    EXPECT_FALSE(Kontrolka(*okno, CheckBox2)->Checked());
    EXPECT_FALSE(Kontrolka(*okno, Edit5)->Enabled());
    EXPECT_FALSE(Kontrolka(*okno, CheckBox6)->Checked());
    EXPECT_EQ(Kontrolka(*okno, Edit20)->Text(), "0,05");
    EXPECT_EQ(Kontrolka(*okno, Edit21)->Text(), "0,00");
    EXPECT_EQ(Kontrolka(*okno, Edit22)->Text(), "0,50");
    EXPECT_TRUE(Kontrolka(*okno, RadioGroup1)->Enabled());
    EXPECT_EQ(Kontrolka(*okno, EditNazwaInwestora)->Text(), "");
    EXPECT_EQ(Kontrolka(*okno, EditNumerRysunku)->Text(), "");
    EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePageIndex(), 0);
    // The passed temperatures stay through every reset of the opening; the send button shows.
    EXPECT_EQ(Kontrolka(*okno, Edit6)->Text(), "21");
    EXPECT_EQ(Kontrolka(*okno, Edit7)->Text(), "5");
    EXPECT_TRUE(Kontrolka(*okno, BitBtn1)->Visible());
    services.messages->queueAnswer(MsgResult::No);
    okno->Nowy1->Click();
    EXPECT_EQ(Kontrolka(*okno, Edit7)->Text(), "5");
}

TEST_F(OknoKalkulatoraUTest, SavingAndReopeningGivesTheSameWindow)
{
    Sciana();
    Kontrolka(*okno, ComboBox2)->UserChoose(2);
    Kontrolka(*okno, Edit10)->UserType("8");
    Kontrolka(*okno, Edit11)->UserType("2");
    // Rg typed over by hand is computed again from B and Z when the project is read.
    Kontrolka(*okno, Edit8)->UserType("9,99");
    Kontrolka(*okno, Label33)->SetVisible(true);
    Kontrolka(*okno, Label33)->SetCaption(TekstKondensacji);
    Kontrolka(*okno, Label30)->SetCaption("0,254");
    Kontrolka(*okno, RG2)->UserChoose(1);
    const TProjektU przed = okno->Projekt();

    const fs::path plik = folder / "sciana.oku";
    services.files->queuePath(plik.string());
    okno->Zapisz1->Click();
    EXPECT_EQ(fs::file_size(plik), 65628u);
    EXPECT_EQ(okno->StatusBar1->SimpleText(), plik.string());
    services.messages->queueAnswer(MsgResult::No);
    okno->Nowy1->Click();
    EXPECT_EQ(okno->liczbaWarstw, 0);

    services.files->queuePath(plik.string());
    okno->Otwrz1->Click();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | Czy chcesz zapisać projekt do pliku?"});
    TProjektU po = okno->Projekt();
    EXPECT_EQ(po.Tekst(Edit8), "1,000");
    po.teksty[Edit8] = "9,99";
    EXPECT_TRUE(Rowne(przed, po));
    // No calculation runs: the result and the condensation line are the stored ones.
    EXPECT_EQ(Uk(), "0,254");
    EXPECT_TRUE(Kontrolka(*okno, Label33)->Visible());
    EXPECT_EQ(Kontrolka(*okno, Label33)->Caption(), TekstKondensacji);
    EXPECT_EQ(Kontrolka(*okno, SG1)->Cells(1, 1), "Mur z cegły pełnej");
    EXPECT_EQ(Kontrolka(*okno, SG1)->Cells(2, 1), "0,85");  // the damp conditions' λ came back with RG2
    EXPECT_TRUE(Kontrolka(*okno, Edit5)->Enabled());
    EXPECT_EQ(Kontrolka(*okno, MaskEditData)->Text(), "12.05.26");
}

// "Otwórz" and "Zapisz" ask under the calculator's own titles, for its project files alone.
TEST_F(OknoKalkulatoraUTest, TheProjectDialogsAskForTheCalculatorsFiles)
{
    okno->Otwrz1->Click();
    okno->Zapisz1->Click();
    std::vector<std::string> dialogi;
    for (const FileDialogOptions& d : services.files->asked())
        dialogi.push_back(d.title + " | " + d.filter + " | " + d.defaultExt);
    EXPECT_EQ(dialogi, (std::vector<std::string>{"ORVIK - otwórz projekt z pliku | ORVIK U (*.oku)|*.oku | oku",
                                                 "ORVIK - zapisz projekt do pliku | ORVIK U (*.oku)|*.oku | oku"}));
}

// A project saved from the window, with corrections and formal data, opens and is saved again
// byte for byte as it was.
TEST_F(OknoKalkulatoraUTest, ASavedFileOpensAndSavesBackByteForByte)
{
    Sciana();
    Kontrolka(*okno, CheckBox1)->SetChecked(true);
    Kontrolka(*okno, Edit1)->SetText("2");
    Kontrolka(*okno, ComboBox1)->SetText("0,01");
    Kontrolka(*okno, CheckBox4)->SetChecked(true);
    Kontrolka(*okno, Edit13)->SetText("0,07");
    Kontrolka(*okno, RadioGroup1)->SetItemIndex(1);
    Kontrolka(*okno, EditNazwaPrzegrodyZwyklej)->SetText("Ściana szczytowa");
    Kontrolka(*okno, EditWeryfikator)->SetText("Anna Weryfikator");
    Kontrolka(*okno, RG2)->UserChoose(1);
    Kontrolka(*okno, BitBtn4)->Click();  // the stored result is the one its inputs give
    const fs::path plik = folder / "zapisany.oku", kopia = folder / "kopia.oku";
    ZapiszIOtworz(plik);
    ASSERT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(Kontrolka(*okno, EditWeryfikator)->Text(), "Anna Weryfikator");
    services.files->queuePath(kopia.string());
    okno->Zapisz1->Click();
    const std::vector<std::uint8_t> zapisane = ReadRegularFile(kopia, TProjektU::Rozmiar);
    const std::vector<std::uint8_t> wzor = ReadRegularFile(plik, TProjektU::Rozmiar);
    ASSERT_EQ(zapisane.size(), TProjektU::Rozmiar);
    EXPECT_TRUE(zapisane == wzor) << "first differing byte at "
                                  << std::mismatch(zapisane.begin(), zapisane.end(), wzor.begin()).first - zapisane.begin();
}

// Every field of every layout names a control of the calculator of the class its name says, and
// every index field a list of as many items as the reader admits.
TEST_F(OknoKalkulatoraUTest, EveryFieldOfTheProjectLayoutsIsAControlOfItsClass)
{
    TabelaFormy pola;
    int listy = 0;
    for (std::size_t rozmiar : RozmiaryProjektuU)
        for (const PoleProjektuU& pole : PolaProjektuU(rozmiar)) {
            pola.push_back({.nazwa = pole.nazwa});
            if (pole.typ != TypPolaU::Indeks) continue;
            const TComponent* lista = Kontrolka<TComponent>(*okno, pole.nazwa);
            const auto* combo = dynamic_cast<const TComboBox*>(lista);
            const int elementy = combo ? combo->Items().Count() : dynamic_cast<const TRadioGroup&>(*lista).Items().Count();
            EXPECT_EQ(pole.pojemnosc, static_cast<std::size_t>(elementy)) << TekstNazwy(pole.nazwa);
            ++listy;
        }
    EXPECT_EQ(SprawdzFormularz(*okno, pola), std::vector<std::string>{});
    EXPECT_GT(pola.size(), 5u * 40);
    EXPECT_GT(listy, 5 * 3);
}

TEST_F(OknoKalkulatoraUTest, NewResetsOnlyAfterASuccessfulSave)
{
    struct Przypadek {
        const char* opis;
        MsgResult odpowiedz;
        std::optional<std::string> plik; // the save dialog's answer
        bool zresetowany;
    };
    const std::vector<Przypadek> przypadki = {
        {"cancel", MsgResult::Cancel, std::nullopt, false},
        {"yes, save dialog cancelled", MsgResult::Yes, "", false},
        {"yes, the file cannot be written", MsgResult::Yes, (folder / "brak" / "p.oku").string(), false},
        {"yes, saved", MsgResult::Yes, (folder / "p.oku").string(), true},
        {"no", MsgResult::No, std::nullopt, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Sciana();
        services.messages->queueAnswer(p.odpowiedz);
        if (p.plik) services.files->queuePath(*p.plik);
        okno->Nowy1->Click();
        EXPECT_EQ(okno->liczbaWarstw == 0, p.zresetowany);
        EXPECT_EQ(Kontrolka(*okno, EditNazwaInwestora)->Text().empty(), p.zresetowany);
        Komunikaty();
    }
    EXPECT_EQ(fs::file_size(folder / "p.oku"), 65628u);
}

TEST_F(OknoKalkulatoraUTest, AFileThatIsNoProjectLeavesTheWindowAsItWas)
{
    Sciana();
    const TProjektU przed = okno->Projekt();
    const fs::path plik = folder / "zly.oku";
    const std::vector<std::function<void()>> pliki = {
        [&] { ZapiszBajty(plik, {}); },
        [&] { ZapiszBajty(plik, std::vector<std::uint8_t>(100, 0xFF)); },
        [&] { ZapiszBajty(plik, std::vector<std::uint8_t>(65627, 0)); },
        [&] { ZapiszBajty(plik, std::vector<std::uint8_t>(2215, 7)); },
        [&] { fs::remove(plik); },
        [&] { fs::create_directory(plik); },
    };
    for (std::size_t i = 0; i < pliki.size(); ++i) {
        SCOPED_TRACE(i);
        fs::remove_all(plik);
        pliki[i]();
        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{Uszkodzony});
        EXPECT_TRUE(Rowne(przed, okno->Projekt()));
    }
}

// A project is the user's own work: a value no building has (centimetres typed where metres are
// meant, a negative λ) opens as saved, with the result saved beside it; "OBLICZ U" then refuses
// the value by its field's name.
TEST_F(OknoKalkulatoraUTest, ValuesNoBuildingHasOpenAsSavedAndOBLICZURefusesThemByName)
{
    const fs::path plik = folder / "sciana.oku";
    const struct {
        const char* opis;
        std::function<void()> wpisz;
        std::string komunikat;
    } przypadki[] = {
        {"a layer 25 thick", [&] { Kontrolka(*okno, SG1)->SetCells(3, 1, "25"); },
         "Wartość podana w polu \"Grubość warstwy 2\" jest błędna."},
        {"λ -0,035", [&] { Kontrolka(*okno, SG1)->SetCells(2, 2, "-0,035"); },
         "Wartość podana w polu \"Współczynnik przewodzenia ciepła warstwy 3\" jest błędna."},
        {"the other λ -1", [&] { Kontrolka(*okno, SG2)->SetCells(0, 0, "-1"); }, ""},
        {"Rsi -0,5", [&] { Kontrolka(*okno, Edit8)->SetText("-0,5"); }, "Błąd - opory przejmowania ciepła!"},
        {"tw 150", [&] { Kontrolka(*okno, Edit6)->SetText("150"); }, "Błąd - temperatury obliczeniowe!"},
        {"own addition -5", [&] { Kontrolka(*okno, Edit5)->SetText("-5"); }, "Błąd - dodatek własny!"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        okno->FormActivate();
        Sciana();
        const std::string uk = Uk();
        p.wpisz();
        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        const TProjektU zapisany = okno->Projekt();
        okno->FormActivate();
        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
        EXPECT_TRUE(Rowne(zapisany, okno->Projekt()));
        EXPECT_EQ(Uk(), uk);
        Kontrolka(*okno, BitBtn4)->Click();
        if (p.komunikat.empty()) {
            // The other conditions' λ is not read in these.
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
            EXPECT_EQ(Uk(), uk);
            continue;
        }
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | " + p.komunikat});
        EXPECT_EQ(Uk(), "0,000");
    }
}

// The result and the condensation line are shown as saved, whatever the inputs would give now;
// a result that is no number is no project's, and the file is refused.
TEST_F(OknoKalkulatoraUTest, TheStoredResultIsShownAsSaved)
{
    Sciana();
    const fs::path zapisany = folder / "sciana.oku";
    services.files->queuePath(zapisany.string());
    okno->Zapisz1->Click();
    const std::vector<std::uint8_t> dobry = ReadRegularFile(zapisany, TProjektU::Rozmiar);
    for (const char* wynik : {"-5", "0,597", "1E39", "", "0.254", "0,000"})
        for (bool kondensacja : {false, true}) {
            SCOPED_TRACE(std::string(wynik) + (kondensacja ? " with condensation" : ""));
            okno->FormActivate();
            RecordBuffer r(dobry);
            r.putString(2120, 10, wynik);
            r.putBool(2131, kondensacja);
            const fs::path plik = folder / "wynik.oku";
            ZapiszBajty(plik, r.bytes());
            services.files->queuePath(plik.string());
            okno->Otwrz1->Click();
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
            EXPECT_EQ(Uk(), wynik);
            EXPECT_EQ(Kontrolka(*okno, Label33)->Visible(), kondensacja);
            EXPECT_EQ(Kontrolka(*okno, Label33)->Caption(), kondensacja ? TekstKondensacji : "");
        }
    Sciana();
    const TProjektU przed = okno->Projekt();
    RecordBuffer r(dobry);
    r.putString(2120, 10, "abc");
    ZapiszBajty(folder / "zly.oku", r.bytes());
    services.files->queuePath((folder / "zly.oku").string());
    okno->Otwrz1->Click();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{Uszkodzony});
    EXPECT_TRUE(Rowne(przed, okno->Projekt()));
}

// An auditor types Rg over the one H gives, computes and saves: the file reopens with Rg computed
// again from H, as the calculator always fills it, and with the Uk that was computed and saved,
// which the mean-U calculator takes too; "OBLICZ U" then computes with the Rg shown.
TEST_F(OknoKalkulatoraUTest, ARgTypedOverByHandKeepsItsSavedResult)
{
    Kontrolka(*okno, ComboBox2)->UserChoose(7);
    Warstwa(0, "Beton", "1,7", "1,7", "0,25");
    Warstwa(1, "Styropian", "0,040", "0,045", "0,05");
    Kontrolka(*okno, Edit12)->UserType("1,5");
    const std::string rgZH = Kontrolka(*okno, Edit8)->Text();
    ASSERT_EQ(rgZH, TekstOporuGruntuSciany("1,5"));
    Kontrolka(*okno, Edit8)->UserType("1,50");
    Kontrolka(*okno, BitBtn4)->Click();
    const std::string uk = Uk();
    const fs::path plik = folder / "grunt.oku";
    services.files->queuePath(plik.string());
    okno->Zapisz1->Click();

    okno->FormActivate();
    services.files->queuePath(plik.string());
    okno->Otwrz1->Click();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(Kontrolka(*okno, Edit12)->Text(), "1,5");
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), rgZH);
    EXPECT_EQ(Uk(), uk);
    EXPECT_EQ(UProjektu(plik), (std::variant<std::string, BrakUProjektu>(uk)));
    Kontrolka(*okno, BitBtn4)->Click();
    EXPECT_NE(Uk(), uk);
    Kontrolka(*okno, Edit8)->UserType("1,50");
    Kontrolka(*okno, BitBtn4)->Click();
    EXPECT_EQ(Uk(), uk);
}

// B and Z or H fill Rg on reading only for the kind that shows them: a wall first typed as one
// against the ground keeps its H in the hidden field, and reopens with its own Rsi and the U it
// was saved with; a zone II floor reopens with Rg from B and Z, even over Rg typed by hand.
TEST_F(OknoKalkulatoraUTest, OnlyTheKindsOwnGroundDimensionsFillRgOnReading)
{
    using Wpis = std::pair<NazwaEdycji, const char*>;
    struct Krok {
        int rodzaj;
        std::vector<Wpis> wpisy;
    };
    const Krok zH{7, {{Edit12, "1,5"}}};
    const Krok zBZ{2, {{Edit10, "8"}, {Edit11, "2"}}};
    // One layer of 12 cm at λ 0,69 (R 0,174): Rsi 0,13 and Rse 0,04 give 2,908, Rg 0,500 from
    // H 1,5 gives 1,484 (1,401 with Rse 0,04), Rg 1,000 from B 8 and Z 2 gives 0,852.
    const struct {
        const char* opis;
        std::vector<Krok> kroki;
        const char* rg; // Edit8 reopened
        const char* uk; // "OBLICZ U" reopened
    } przypadki[] = {
        {"an external wall once against the ground", {zH, {9, {}}}, "0,13", "2,908"},
        {"an external wall once a zone II floor", {zBZ, {9, {}}}, "0,13", "2,908"},
        {"a zone II floor once a wall against the ground, Rg typed over",
         {zH, {2, {{Edit10, "8"}, {Edit11, "2"}, {Edit8, "9,99"}}}}, "1,000", "0,852"},
        {"a wall against the ground once a zone II floor", {zBZ, zH}, "0,500", "1,484"},
    };
    const fs::path plik = folder / "przegroda.oku";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        okno->FormActivate();
        Warstwa(0, "Mur", "0,69", "0,69", "0,12");
        for (const Krok& k : p.kroki) {
            Kontrolka(*okno, ComboBox2)->UserChoose(k.rodzaj);
            for (const auto& [pole, tekst] : k.wpisy) Kontrolka(*okno, pole)->UserType(tekst);
        }
        Kontrolka(*okno, BitBtn4)->Click();
        const std::string zapisany = Uk();
        ZapiszIOtworz(plik);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
        EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), p.rg);
        EXPECT_EQ(Uk(), zapisany);
        Kontrolka(*okno, BitBtn4)->Click();
        EXPECT_EQ(Uk(), p.uk);
    }
}

// A room beyond the pressure table (a sauna at 90 °C) gets its U and, in place of a verdict, the
// reason there is none, in black; the file keeps no warning. Rooms within it are judged.
TEST_F(OknoKalkulatoraUTest, ARoomBeyondThePressureTableGetsItsUAndWhyItHasNoVerdict)
{
    const struct {
        const char* tw;
        const char* te;
        std::string linia;
        TColor kolor;
    } przypadki[] = {
        {"90", "20", "Nie oceniono kondensacji pary wodnej: temperatura wewnętrzna 90 °C leży poza tablicą ciśnień (od -24 do +30 °C).",
         clBlack},
        {"20", "-20", TekstKondensacji, 0x800080},
        {"25", "20", "", clBlack},
    };
    const fs::path plik = folder / "sauna.oku";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tw);
        okno->FormActivate();
        Kontrolka(*okno, ComboBox2)->UserChoose(9);
        Warstwa(0, "Mur", "0,77", "0,77", "0,16");
        Kontrolka(*okno, Edit6)->UserType(p.tw);
        Kontrolka(*okno, Edit7)->UserType(p.te);
        Kontrolka(*okno, BitBtn4)->Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
        EXPECT_EQ(Uk(), "2,647");
        TLabel* linia = Kontrolka(*okno, Label33);
        EXPECT_TRUE(linia->Visible());
        EXPECT_EQ(linia->Caption(), p.linia);
        EXPECT_EQ(linia->Font().Color(), p.kolor);
        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        EXPECT_EQ(ReadRegularFile(plik, TProjektU::Rozmiar).at(2131), p.linia == TekstKondensacji);
    }
}

// Saved, "Nowy" and opened again, the window shows the result and the condensation line it showed:
// the warning, the all-clear's empty line, and for a room beyond the pressure table the reason it
// has no verdict, which the file does not hold but the temperature it was computed at gives again.
// With an unsound pressure table there is no verdict and no line, before and after; nor for a
// temperature beyond the table that no result was computed at.
TEST_F(OknoKalkulatoraUTest, AReopenedProjectShowsTheCondensationLineItWasSavedWith)
{
    using Linia = std::optional<std::pair<std::string, TColor>>;
    const std::string poza = "Nie oceniono kondensacji pary wodnej: temperatura wewnętrzna ";
    const std::string tablica = " °C leży poza tablicą ciśnień (od -24 do +30 °C).";
    const struct {
        const char* opis;
        const char* tw;
        const char* te;
        bool tablicaCala;
        bool obliczony;
        const char* twPotem; // typed after "OBLICZ U", if anything
        const char* uk;
        Linia linia;
    } przypadki[] = {
        {"a warning", "20", "-20", true, true, nullptr, "2,647", Linia({TekstKondensacji, 0x800080})},
        {"no condensation", "25", "20", true, true, nullptr, "2,647", std::nullopt},
        {"a sauna beyond the table", "90", "20", true, true, nullptr, "2,647", Linia({poza + "90" + tablica, clBlack})},
        {"a cold store beyond the table", "-30", "-40", true, true, nullptr, "2,647",
         Linia({poza + "-30" + tablica, clBlack})},
        {"the table's warmest degree", "30", "-20", true, true, nullptr, "2,647", Linia({TekstKondensacji, 0x800080})},
        {"an unsound table, a warning's temperatures", "20", "-20", false, true, nullptr, "2,647", std::nullopt},
        {"an unsound table, a sauna", "90", "20", false, true, nullptr, "2,647", std::nullopt},
        {"a sauna, nothing computed", "90", "20", true, false, nullptr, "0,000", std::nullopt},
        {"a temperature no calculation takes typed after", "25", "20", true, true, "150", "2,647", std::nullopt},
    };
    const auto widoczna = [&]() -> Linia {
        TLabel* l = Kontrolka(*okno, Label33);
        if (!l->Visible() || l->Caption().empty()) return std::nullopt;
        return std::pair(l->Caption(), l->Font().Color());
    };
    const fs::path cisnienia = katalog / "cis.dta", plik = folder / "linia.oku";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        fs::remove(cisnienia);
        fs::copy_file(fs::path(ORVIK_SHIPPED_DATA_DIR) / "cis.dta", cisnienia);
        if (!p.tablicaCala) fs::resize_file(cisnienia, 27 * sizeof(double));
        okno->FormActivate();
        Komunikaty();
        Kontrolka(*okno, ComboBox2)->UserChoose(9);
        if (p.obliczony) Warstwa(0, "Mur", "0,77", "0,77", "0,16");
        Kontrolka(*okno, Edit6)->UserType(p.tw);
        Kontrolka(*okno, Edit7)->UserType(p.te);
        Kontrolka(*okno, BitBtn4)->Click();
        Komunikaty();
        if (p.twPotem) Kontrolka(*okno, Edit6)->UserType(p.twPotem);
        ASSERT_EQ(Uk(), p.uk);
        ASSERT_EQ(widoczna(), p.linia);

        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        services.messages->queueAnswer(MsgResult::No);
        okno->Nowy1->Click();
        EXPECT_EQ(widoczna(), std::nullopt);
        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        Komunikaty();
        EXPECT_EQ(Uk(), p.uk);
        EXPECT_EQ(widoczna(), p.linia);
    }
}

// "PRZEŚLIJ U" sends the result the window shows, computed or opened from a file (opening a saved
// project and sending its U is the everyday way); the reset's figure, also after a refused
// calculation, is no result, and the main window's field keeps its value.
TEST_F(OknoKalkulatoraUTest, TheResultShownIsSentButNeverTheResetsFigure)
{
    kod = 1;
    glowne.teksty[velu1::Edit18] = "0,30";
    Kontrolka(*okno, BitBtn1)->Click();
    const std::string brak =
        "ORVIK - Błąd | Brak wyniku do przesłania - najpierw oblicz współczynnik Uk przyciskiem \"OBLICZ U\".";
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{brak});
    EXPECT_EQ(glowne.teksty[velu1::Edit18], "0,30");

    Sciana();
    const std::string uk = Uk();
    Kontrolka(*okno, BitBtn1)->Click();
    EXPECT_EQ(glowne.teksty[velu1::Edit18], uk);
    const fs::path plik = folder / "sciana.oku";
    services.files->queuePath(plik.string());
    okno->Zapisz1->Click();

    glowne.teksty[velu1::Edit18] = "0,30";
    okno->FormActivate();
    services.files->queuePath(plik.string());
    okno->Otwrz1->Click();
    Kontrolka(*okno, BitBtn1)->Click();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(glowne.teksty[velu1::Edit18], uk);

    Kontrolka(*okno, SG1)->SetCells(2, 1, "-0,035");
    Kontrolka(*okno, BitBtn4)->Click();
    Komunikaty();
    glowne.teksty[velu1::Edit18] = "0,30";
    Kontrolka(*okno, BitBtn1)->Click();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{brak});
    EXPECT_EQ(glowne.teksty[velu1::Edit18], "0,30");

    // A file that stores no result, or zero written otherwise, has none to send either.
    for (const char* zapisany : {"", "0.000"}) {
        RecordBuffer r(ReadRegularFile(plik, TProjektU::Rozmiar));
        r.putString(2120, 10, zapisany);
        ZapiszBajty(folder / "bez_wyniku.oku", r.bytes());
        services.files->queuePath((folder / "bez_wyniku.oku").string());
        okno->Otwrz1->Click();
        EXPECT_EQ(Uk(), zapisany);
        Kontrolka(*okno, BitBtn1)->Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{brak});
        EXPECT_EQ(glowne.teksty[velu1::Edit18], "0,30");
    }
}

// Whatever the window holds, its file opens again with it: texts of every kind in every field and
// layer cell, every item of every list, any result and condensation line, a typical partition.
// Only Rg follows B and Z or H where the kind shows them, which fill it when they are read, as
// when they are typed.
TEST_F(OknoKalkulatoraUTest, EveryProjectTheWindowHoldsOpensAgainAsSaved)
{
    fs::create_directories(katalog / "PrzegrodyTypowe" / "PALU");
    const std::vector<std::string> teksty = {"", "25", "-0,035", "1E39", "brak", "0,04", "1.5", "ąćęłńóśźż", "-60", "0123456789"};
    const std::vector<std::string> wyniki = {"", "0,000", "0,597", "-5", "1E39", "50,001"};
    std::mt19937 los(60);
    const auto tekst = [&] { return teksty[los() % teksty.size()]; };
    const fs::path plik = folder / "p.oku";
    for (int proba = 0; proba < 60; ++proba) {
        SCOPED_TRACE(proba);
        okno->FormActivate();
        const TProjektU wzor = okno->Projekt();
        for (const auto& [nazwa, indeks] : wzor.indeksy) {
            TComponent* lista = Kontrolka<TComponent>(*okno, nazwa);
            if (auto* c = dynamic_cast<TComboBox*>(lista)) c->SetItemIndex(static_cast<int>(los() % (c->Items().Count() + 1)) - 1);
            else if (auto* r = dynamic_cast<TRadioGroup*>(lista)) r->SetItemIndex(static_cast<int>(los() % (r->Items().Count() + 1)) - 1);
        }
        for (const auto& [nazwa, zaznaczony] : wzor.znaczniki)
            if (nazwa != NazwaPola(Label33)) Kontrolka<TCheckBox>(*okno, nazwa)->SetChecked(los() % 2);
        for (const auto& [nazwa, t] : wzor.teksty) {
            if (nazwa == NazwaPola(Label30)) continue;
            TComponent* pole = Kontrolka<TComponent>(*okno, nazwa);
            const std::string nowy = (nazwa == NazwaPola(Edit10) || nazwa == NazwaPola(Edit11) || nazwa == NazwaPola(Edit12))
                                         && los() % 3 ? "" : tekst();
            if (auto* e = dynamic_cast<TEdit*>(pole)) e->SetText(nowy);
            else dynamic_cast<TComboBox&>(*pole).SetText(nowy);
        }
        if (Kontrolka(*okno, CheckBoxPrzegrodaTypowa)->Checked()) Kontrolka(*okno, ComboBoxDostawcaPrzegrody)->SetText("PALU");
        // Rg typed over by hand after B, Z and H filled it.
        Kontrolka(*okno, Edit8)->SetText(tekst());
        okno->liczbaWarstw = static_cast<int>(los() % 14);
        for (int r = 0; r < WierszeProjektuU; ++r) {
            for (int k = 0; k < 5; ++k) Kontrolka(*okno, SG1)->SetCells(k, r, tekst());
            Kontrolka(*okno, SG2)->SetCells(0, r, tekst());
        }
        Kontrolka(*okno, Label30)->SetCaption(wyniki[los() % wyniki.size()]);
        const bool kondensacja = los() % 2;
        Kontrolka(*okno, Label33)->SetVisible(kondensacja);
        Kontrolka(*okno, Label33)->SetCaption(kondensacja ? TekstKondensacji : "");
        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        TProjektU zapisany = okno->Projekt();
        // The dimensions the kind has give its Rg as they are read: B, then Z, or H.
        const std::string b = zapisany.Tekst(Edit10), z = zapisany.Tekst(Edit11), h = zapisany.Tekst(Edit12);
        const WymiaryGruntu wymiary = WymiaryGruntuListy(zapisany.Indeks(ComboBox2));
        if (wymiary == WymiaryGruntu::BZ && !b.empty()) zapisany.teksty[Edit8] = TekstOporuGruntuStrefyII(b, "");
        if (wymiary == WymiaryGruntu::BZ && !z.empty()) zapisany.teksty[Edit8] = TekstOporuGruntuStrefyII(b, z);
        if (wymiary == WymiaryGruntu::H && !h.empty()) zapisany.teksty[Edit8] = TekstOporuGruntuSciany(h);

        okno->FormActivate();
        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        ASSERT_EQ(Komunikaty(), std::vector<std::string>{});
        const TProjektU otwarty = okno->Projekt();
        EXPECT_TRUE(Rowne(zapisany, otwarty));
        for (const auto& [nazwa, t] : zapisany.teksty) EXPECT_EQ(otwarty.Tekst(nazwa), t) << TekstNazwy(nazwa);
        for (const auto& [nazwa, i] : zapisany.indeksy) EXPECT_EQ(otwarty.Indeks(nazwa), i) << TekstNazwy(nazwa);
        for (const auto& [nazwa, znacznik] : zapisany.znaczniki) EXPECT_EQ(otwarty.Znacznik(nazwa), znacznik) << TekstNazwy(nazwa);
    }
}

// What the window would take if the user typed it: a layer count of the grid, an item of each
// list (or none), a result that is a number, and no control character in any text.
void ExpectFieldsATypedValueWouldPass(const TForm2& okno)
{
    EXPECT_GE(okno.liczbaWarstw, 0);
    EXPECT_LE(okno.liczbaWarstw, 13);
    const TProjektU p = okno.Projekt();
    for (const auto& [nazwa, indeks] : p.indeksy) {
        const TComponent* lista = Kontrolka<TComponent>(okno, nazwa);
        const auto* combo = dynamic_cast<const TComboBox*>(lista);
        const int elementy = combo ? combo->Items().Count() : dynamic_cast<const TRadioGroup&>(*lista).Items().Count();
        EXPECT_GE(indeks, -1) << TekstNazwy(nazwa);
        EXPECT_LT(indeks, elementy) << TekstNazwy(nazwa);
    }
    std::string wynik = p.Tekst(Label30);
    std::replace(wynik.begin(), wynik.end(), '.', ',');
    double liczba = 0;
    EXPECT_TRUE(wynik.empty() || TryStrToFloat(wynik, liczba)) << wynik;
    const auto czysty = [](const std::string& t) {
        return std::none_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    };
    for (const auto& [nazwa, tekst] : p.teksty) EXPECT_TRUE(czysty(tekst)) << TekstNazwy(nazwa);
    for (const auto& kolumna : p.kolumny)
        for (const std::string& komorka : kolumna) EXPECT_TRUE(czysty(komorka));
}

// Noise of every layout's size is no project: refused with the message, the window kept.
TEST_F(OknoKalkulatoraUTest, NoiseOfEverySizeIsRefusedAndTheWindowKept)
{
    fs::create_directories(katalog / "PrzegrodyTypowe" / "PALU");
    Sciana();
    Komunikaty();
    const TProjektU przed = okno->Projekt();
    std::mt19937 los(7);
    for (std::size_t rozmiar : RozmiaryProjektuU) {
        for (int proba = 0; proba < 3; ++proba) {
            SCOPED_TRACE(std::to_string(rozmiar) + " " + std::to_string(proba));
            std::vector<std::uint8_t> bajty(rozmiar);
            for (auto& b : bajty) b = proba == 0 ? 0xFF : static_cast<std::uint8_t>(los());
            const fs::path plik = folder / "szum.oku";
            ZapiszBajty(plik, bajty);
            services.files->queuePath(plik.string());
            okno->Otwrz1->Click();
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{Uszkodzony});
            EXPECT_TRUE(Rowne(przed, okno->Projekt()));
        }
    }
}

// A saved project damaged in every way a file can be: cut, grown, bytes flipped or set at random,
// length bytes at 255, item indexes and the layer count at their extremes. Each is refused with
// the window kept, or opens with fields a typed value would pass.
TEST_F(OknoKalkulatoraUTest, DamagedProjectsAreRefusedOrOpenWithinTheWindowsLimits)
{
    fs::create_directories(katalog / "PrzegrodyTypowe" / "PALU");
    Sciana();
    const fs::path zapisany = folder / "dobry.oku";
    services.files->queuePath(zapisany.string());
    okno->Zapisz1->Click();
    Komunikaty();
    const std::vector<std::uint8_t> dobry = ReadRegularFile(zapisany, TProjektU::Rozmiar);
    const std::size_t indeksy[] = {2032, 2116, 2200, 63764, 63768, 63772, 63788, 63792, 63808};
    const std::int32_t skrajne[] = {INT32_MIN, -2, -1, 0, 1, 2, 3, 4, 5, 9, 10, INT32_MAX};
    std::mt19937 los(46);
    int otwarte = 0, odrzucone = 0;
    for (int proba = 0; proba < 300; ++proba) {
        SCOPED_TRACE(proba);
        std::vector<std::uint8_t> bajty = dobry;
        switch (proba % 6) {
        case 0: bajty.resize(los() % (bajty.size() * 2)); break;
        case 1: bajty[los() % bajty.size()] ^= 0xFF; break;
        case 2:
            for (int i = 0; i < 8; ++i) bajty[los() % 2300] = static_cast<std::uint8_t>(los());
            break;
        case 3:
            for (std::size_t i = los() % 11; i < bajty.size(); i += 11 * (1 + los() % 40)) bajty[i] = 0xFF;
            break;
        case 4: {
            RecordBuffer r(bajty);
            r.putI32(indeksy[los() % std::size(indeksy)], skrajne[los() % std::size(skrajne)]);
            bajty = r.bytes();
            break;
        }
        default: bajty[0] = static_cast<std::uint8_t>(los()); break;
        }
        okno->FormActivate();
        Sciana();
        Komunikaty();
        const TProjektU przed = okno->Projekt();
        const fs::path plik = folder / "uszkodzony.oku";
        ZapiszBajty(plik, bajty);
        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        const std::vector<std::string> komunikaty = Komunikaty();
        if (komunikaty.empty()) {
            ++otwarte;
            ExpectFieldsATypedValueWouldPass(*okno);
        } else {
            ++odrzucone;
            EXPECT_EQ(komunikaty, std::vector<std::string>{Uszkodzony});
            EXPECT_TRUE(Rowne(przed, okno->Projekt()));
        }
    }
    EXPECT_GT(otwarte, 0);
    EXPECT_GT(odrzucone, 0);
}

TEST_F(OknoKalkulatoraUTest, ATypicalPartitionHidesTheLayerButtonsAndShowsItsDiagramFromTheCatalogueOnly)
{
    const fs::path palu = katalog / "PrzegrodyTypowe" / "PALU";
    fs::create_directories(palu);
    const fs::path jpg = fs::path(ORVIK_SHIPPED_DATA_DIR) / "ikonaProgramu.jpg";
    fs::copy_file(jpg, palu / "W1.jpg");
    fs::copy_file(jpg, katalog / "obcy.jpg");
    struct Przypadek {
        const char* dostawca;
        const char* kod;
        bool obraz;
    };
    for (const Przypadek& p : std::vector<Przypadek>{{"PALU", "W1", true},
                                                      {"PALU", "W2", false},       // no picture: no message either
                                                      {"palu", "W1", false},       // not a vendor of the list
                                                      {"PALU", "../../obcy", false},
                                                      {"../PrzegrodyTypowe/PALU", "W1", false},
                                                      {"PALU", "", false},
                                                      {"PALU", "..", false}}) {
        SCOPED_TRACE(std::string(p.dostawca) + " " + p.kod);
        TProjektU projekt;
        projekt.liczbaWarstw = 1;
        projekt.kolumny[1][0] = "Beton";
        projekt.znaczniki[CheckBoxPrzegrodaTypowa] = true;
        projekt.teksty[ComboBoxDostawcaPrzegrody] = p.dostawca;
        projekt.teksty[EditKodPrzegrody] = p.kod;
        projekt.teksty[Label30] = "0,321";
        const fs::path plik = folder / "typowa.okt";
        ZapiszBajty(plik, ZakodujProjektU(projekt).bytes());
        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        EXPECT_TRUE(Komunikaty().empty());
        EXPECT_EQ(Uk(), "0,321");
        for (auto przycisk : {BitBtn6, BitBtn7, BitBtn2, BitBtn3}) EXPECT_FALSE(Kontrolka(*okno, przycisk)->Visible());
        EXPECT_EQ(!Kontrolka(*okno, ImageSchemat)->Empty(), p.obraz);
    }
    // "POWIĘKSZ" shows a picture only when there is one.
    Form42 = Application->CreateForm<TForm42>();
    int pokazane = 0;
    Application->SetModalPump([&](TForm& forma) {
        ++pokazane;
        EXPECT_FALSE(Kontrolka(*Form42, duzySchematPrzegrody::ImageSchemat)->Empty());
        forma.SetModalResult(mrOk);
    });
    Kontrolka(*okno, BitBtn10)->Click();
    EXPECT_EQ(pokazane, 0);
    okno->FormActivate();
    EXPECT_TRUE(Kontrolka(*okno, BitBtn2)->Visible());
    services.files->queuePath((folder / "typowa.okt").string());
    TProjektU projekt;
    projekt.znaczniki[CheckBoxPrzegrodaTypowa] = true;
    projekt.teksty[ComboBoxDostawcaPrzegrody] = "PALU";
    projekt.teksty[EditKodPrzegrody] = "W1";
    ZapiszBajty(folder / "typowa.okt", ZakodujProjektU(projekt).bytes());
    okno->Otwrz1->Click();
    Kontrolka(*okno, BitBtn10)->Click();
    EXPECT_EQ(pokazane, 1);
    Form42 = nullptr;
}

TEST_F(OknoKalkulatoraUTest, MovingALayerCarriesItsWholeTextsAndLeavesTheNumbers)
{
    const std::string dluga = std::string(250, 'x') + "ż";
    Warstwa(0, "Tynk", "0,82", "0,90", "0,015");
    Warstwa(1, dluga, "0,77", "0,85", "0,25");
    Warstwa(2, "Styropian", "0,040", "0,045", "0,12");
    Kontrolka(*okno, SG1)->SetCells(4, 1, "NP");
    TStringGrid* sg1 = Kontrolka(*okno, SG1);
    sg1->SetRow(1);
    Kontrolka(*okno, BitBtn6)->Click();
    EXPECT_EQ(sg1->Row(), 0);
    EXPECT_EQ(sg1->Cells(1, 0), dluga);
    EXPECT_EQ(sg1->Cells(4, 0), "NP");
    EXPECT_EQ(sg1->Cells(2, 0), "0,77");
    EXPECT_EQ(Kontrolka(*okno, SG2)->Cells(0, 0), "0,85");
    EXPECT_EQ(sg1->Cells(1, 1), "Tynk");
    EXPECT_EQ(sg1->Cells(0, 0), "1");
    EXPECT_EQ(sg1->Cells(0, 1), "2");
    // The first layer up and the last one down stay; so does a row below the layers.
    Kontrolka(*okno, BitBtn6)->Click();
    EXPECT_EQ(sg1->Cells(1, 0), dluga);
    sg1->SetRow(2);
    Kontrolka(*okno, BitBtn7)->Click();
    EXPECT_EQ(sg1->Cells(1, 2), "Styropian");
    sg1->SetRow(5);
    Kontrolka(*okno, BitBtn6)->Click();
    EXPECT_EQ(sg1->Cells(1, 2), "Styropian");
    sg1->SetRow(0);
    Kontrolka(*okno, BitBtn7)->Click();
    EXPECT_EQ(sg1->Cells(1, 1), dluga);
    EXPECT_EQ(sg1->Row(), 1);
}

TEST_F(OknoKalkulatoraUTest, TheLayerWindowsHideTheCalculatorWhichComesBackEvenAfterAnError)
{
    Form3 = Application->CreateForm<TForm3>();
    int pokazane = 0;
    Application->SetModalPump([&](TForm&) {
        ++pokazane;
        EXPECT_FALSE(okno->Visible());
        throw std::runtime_error("przerwane");
    });
    zamianaWarstwy = 1;
    EXPECT_THROW(Kontrolka(*okno, BitBtn2)->Click(), std::runtime_error);
    EXPECT_EQ(zamianaWarstwy, 0);
    EXPECT_TRUE(okno->Visible());
    // Replacing needs a layer selected among the layers.
    Kontrolka(*okno, BitBtn9)->Click();
    Kontrolka(*okno, BitBtn3)->Click();
    EXPECT_EQ(pokazane, 1);
    Warstwa(0, "Tynk", "0,82", "0,90", "0,015");
    Kontrolka(*okno, SG1)->SetRow(0);
    EXPECT_THROW(Kontrolka(*okno, BitBtn9)->Click(), std::runtime_error);
    EXPECT_EQ(zamianaWarstwy, 1);
    EXPECT_TRUE(okno->Visible());
    Form3 = nullptr;
}

// The window resets itself when it is opened, never when its own dialogs, message boxes or file
// dialogs give it back: what they left (or the user typed) stays.
TEST_F(OknoKalkulatoraUTest, ReturningFromItsOwnDialogsKeepsWhatItHolds)
{
    Form3 = Application->CreateForm<TForm3>();
    Form4 = Application->CreateForm<TForm4>();
    Form41 = Application->CreateForm<TForm41>();
    Form42 = Application->CreateForm<TForm42>();
    Form6 = Application->CreateForm<TForm6>();
    okno->Hide();
    struct Powrot {
        const char* opis;
        std::function<void()> polecenie;
    };
    const std::vector<Powrot> powroty = {
        {"material groups", [&] { Kontrolka(*okno, BitBtn2)->Click(); }},
        {"layer deletion", [&] { Kontrolka(*okno, BitBtn3)->Click(); }},
        {"typical partitions", [&] { okno->PRZEGRODYTYPOWE1->Click(); }},
        {"enlarged diagram", [&] { Kontrolka(*okno, BitBtn10)->Click(); }},
        {"about", [&] { okno->f1->Click(); }},
        {"message box", [&] {
             services.messages->queueAnswer(MsgResult::Cancel);
             okno->Nowy1->Click();
         }},
        {"file dialog", [&] {
             services.files->queuePath("");
             okno->Otwrz1->Click();
         }},
    };
    std::vector<std::string> dialogi;
    bool wypelnione = false;
    Application->SetModalPump([&](TForm& forma) {
        if (&forma != okno) {
            dialogi.push_back(forma.Name());
            forma.SetModalResult(mrCancel);
            return;
        }
        if (wypelnione) return;
        wypelnione = true;
        Warstwa(0, "Beton", "1,35", "1,50", "0,24");
        Kontrolka(*okno, Label30)->SetCaption("0,254");
        Kontrolka(*okno, EditNazwaInwestora)->SetText("Spółdzielnia");
        Kontrolka(*okno, ImageSchemat)->LoadFromFile((fs::path(ORVIK_SHIPPED_DATA_DIR) / "ikonaProgramu.jpg").string());
        for (const Powrot& p : powroty) {
            SCOPED_TRACE(p.opis);
            p.polecenie();
            EXPECT_TRUE(okno->Visible());
            EXPECT_EQ(okno->liczbaWarstw, 1);
            EXPECT_EQ(Kontrolka(*okno, SG1)->Cells(1, 0), "Beton");
            EXPECT_EQ(Uk(), "0,254");
            EXPECT_EQ(Kontrolka(*okno, EditNazwaInwestora)->Text(), "Spółdzielnia");
        }
        okno->Koniec1->Click();
    });
    okno->ShowModal();
    EXPECT_TRUE(wypelnione);
    EXPECT_EQ(dialogi, (std::vector<std::string>{"Form3", "Form4", "Form41", "Form42", "Form6"}));
    Komunikaty();
    Form3 = nullptr;
    Form4 = nullptr;
    Form41 = nullptr;
    Form42 = nullptr;
    Form6 = nullptr;
}

TEST_F(OknoKalkulatoraUTest, SendingWritesTheResultIntoThePartitionsFieldAndKeepsTheWindowOpen)
{
    Kontrolka(*okno, Label30)->SetCaption("0,254");
    const std::vector<std::pair<int, NazwaEdycji>> pola = {
        {1, velu1::Edit18},    {2, velu1::Edit20},    {3, velu1::Edit22},    {4, velu1::Edit24},
        {5, velu1::Edit26},    {6, velu1::Edit28},    {7, velu1::Edit30},    {8, velu1::Edit32},
        {9, velu1::Edit60},    {91, velu1::Edit149},  {92, velu1::Edit151},  {93, velu1::Edit153},
        {10, velu1::Edit62},   {101, velu1::Edit155}, {11, velu1::Edit64},   {121, velu1::Edit157},
        {12, velu1::Edit66},   {13, velu1::Edit68},   {14, velu1::Edit70},   {141, velu1::Edit159},
        {142, velu1::Edit161}, {15, velu1::Edit72}};
    for (const auto& [k, pole] : pola) {
        kod = k;
        Kontrolka(*okno, BitBtn1)->Click();
        EXPECT_EQ(glowne.teksty[pole], "0,254") << k;
    }
    // The main window's buttons set exactly these codes.
    std::vector<int> kody;
    for (const WierszPrzegrody& w : WierszePrzegrod())
        if (w.obliczU) kody.push_back(KodPrzegrodyU(w));
    std::vector<int> oczekiwane;
    for (const auto& [k, pole] : pola) oczekiwane.push_back(k);
    std::sort(kody.begin(), kody.end());
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(kody, oczekiwane);
    const auto przed = glowne.teksty;
    for (int inny : {0, 111, 16, -1, 94, 102}) {
        kod = inny;
        Kontrolka(*okno, BitBtn1)->Click();
    }
    EXPECT_EQ(glowne.teksty, przed);
    EXPECT_EQ(okno->ModalResult(), mrNone);
}

TEST_F(OknoKalkulatoraUTest, TheCopyButtonsTakeTheMainWindowsFormalData)
{
    glowne.teksty.insert({{velu1::EInwest, "Spółdzielnia"}, {velu1::Edit9, "ul. Długa"}, {velu1::Edit10, "5"},
                          {velu1::Edit8, "00-001"}, {velu1::Edit7, "Łódź"}, {velu1::EImie, "Jan Kowalski"},
                          {velu1::EUpraw, "UP-1"}, {velu1::EditTypObiektu, "Szkoła"}, {velu1::Edit3, "ul. Krótka"},
                          {velu1::Edit4, "7"}, {velu1::Edit2, "00-002"}, {velu1::Edit1, "Kraków"},
                          {velu1::EditTytulProjektu, "Audyt"}, {velu1::MaskEdit1, "01.02.26"},
                          {velu1::EditSprawdzajacy, "Anna Nowak"}, {velu1::EditUprawnieniaSprawdzajacego, "UP-2"}});
    for (auto przycisk : {BitBtnWstawInwestora, BitBtnWstawProjektanta, BitBtnWstawObiekt, BitBtnWstawPozostale,
                          BitBtnWstawWeryfikatora})
        Kontrolka(*okno, przycisk)->Click();
    const std::vector<std::pair<NazwaKontrolki<KlasaKontrolki::Edycja>, std::string>> oczekiwane = {
        {EditNazwaInwestora, "Spółdzielnia"}, {EditUlicaInwestora, "ul. Długa 5"}, {EditMiejscowoscInwestora, "00-001 Łódź"},
        {EditFirmaProjektanta, ""}, {EditImieProjektanta, "Jan Kowalski"}, {EditUprawnieniaProjektanta, "UP-1"},
        {EditTypObiektu, "Szkoła"}, {EditUlicaObiektu, "ul. Krótka 7"}, {EditMiejscowoscObiektu, "00-002 Kraków"},
        {EditTytulProjektu, "Audyt"}, {EditWeryfikator, "Anna Nowak"}, {EditUprawnieniaWeryfikatora, "UP-2"},
    };
    for (const auto& [pole, tekst] : oczekiwane) EXPECT_EQ(Kontrolka(*okno, pole)->Text(), tekst) << TekstNazwy(pole);
    EXPECT_EQ(Kontrolka(*okno, MaskEditData)->Text(), "01.02.26");
}

TEST_F(OknoKalkulatoraUTest, TheDesignersCopyButtonTakesTheCompanyData)
{
    glowne.teksty.insert({{velu1::EImie, "Jan Kowalski"}, {velu1::EUpraw, "UP-1"}});
    okno->PolaczOknoGlowne({.pola = &glowne,
                            .firma = [] { return FirmaProjektanta{"Pracownia Audytu", "ul. Polna 3", "Gdańsk"}; },
                            .kodPrzegrodyU = [this] { return kod; }});
    Kontrolka(*okno, BitBtnWstawProjektanta)->Click();
    EXPECT_EQ(Kontrolka(*okno, EditFirmaProjektanta)->Text(), "Pracownia Audytu");
    EXPECT_EQ(Kontrolka(*okno, EditUlicaProjektanta)->Text(), "ul. Polna 3");
    EXPECT_EQ(Kontrolka(*okno, EditMiejscowoscProjektanta)->Text(), "Gdańsk");
    EXPECT_EQ(Kontrolka(*okno, EditImieProjektanta)->Text(), "Jan Kowalski");
}

TEST_F(OknoKalkulatoraUTest, TheMenuHelpAndCodeTable)
{
    okno->Pomoc2->Click();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Pomoc | " "Strony pomocy nie zostały zainstalowane razem z programem."});
    EXPECT_TRUE(services.help->calls().empty());
    fs::copy(fs::path(ORVIK_SHIPPED_DATA_DIR) / "pomoc", katalog / "pomoc");
    okno->Pomoc2->Click();
    EXPECT_EQ(services.help->calls(), std::vector<std::string>{"context 100"});
    EXPECT_FALSE(Kontrolka(*okno, Panel8)->Visible());
    Kontrolka(*okno, Button1)->Click();
    EXPECT_TRUE(Kontrolka(*okno, Panel8)->Visible());
    Kontrolka(*okno, BitBtn5)->Click();
    EXPECT_FALSE(Kontrolka(*okno, Panel8)->Visible());
    EXPECT_FALSE(Kontrolka(*okno, BitBtn8)->Enabled());
    Kontrolka(*okno, PageControl1)->UserSelectPage(Kontrolka(*okno, TabSheet3));
    Kontrolka(*okno, Edit13)->SetText("0,07");  // as a project file brings it
    Kontrolka(*okno, CheckBox4)->UserClick();
    EXPECT_TRUE(Kontrolka(*okno, Edit13)->Enabled());
    EXPECT_FALSE(Kontrolka(*okno, BitBtn8)->Enabled());
    // Closing asks nothing.
    okno->Koniec1->Click();
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(OknoKalkulatoraUTest, TheBridgePagesShowTheirDrawingsAndOpenWithoutThemWhenMissing)
{
    // The fixture's program directory holds no pictures: the window opens all the same, silently.
    EXPECT_TRUE(Kontrolka(*okno, Image1)->Empty());
    EXPECT_TRUE(Kontrolka(*okno, Image2)->Empty());
    EXPECT_TRUE(Komunikaty().empty());

    struct Rysunek {
        NazwaKontrolki<KlasaKontrolki::Obraz> obraz;
        NazwaKontrolki<KlasaKontrolki::Strona> strona;
        const char* plik;
    };
    const Rysunek rysunki[] = {
        {Image2, TabSheet2, "mostkiCieplne.jpg"},
        {Image1, TabSheet3, "mostkiLiniowe.jpg"},
    };
    for (const Rysunek& r : rysunki) fs::copy_file(fs::path(ORVIK_SHIPPED_DATA_DIR) / r.plik, katalog / r.plik);
    TForm2* zObrazami = Application->CreateForm<TForm2>();
    for (const Rysunek& r : rysunki) {
        SCOPED_TRACE(r.plik);
        TImage* obraz = Kontrolka(*zObrazami, r.obraz);
        EXPECT_EQ(obraz->Parent(), Kontrolka(*zObrazami, r.strona));
        ASSERT_FALSE(obraz->Empty());
        // Drawn for the place it has on its page, not stretched.
        EXPECT_EQ(obraz->PictureWidth(), obraz->Width());
        EXPECT_EQ(obraz->PictureHeight(), obraz->Height());
    }
    std::vector<std::string> podpisy;
    const TTabSheet* liniowe = Kontrolka(*zObrazami, TabSheet3);
    for (int i = 0; i < liniowe->ControlCount(); ++i)
        if (auto* etykieta = dynamic_cast<TLabel*>(liniowe->Controls(i));
            etykieta && etykieta->Caption().find("element budynku") != std::string::npos)
            podpisy.push_back(etykieta->Caption());
    EXPECT_EQ(podpisy, (std::vector<std::string>{"przecinający element budynku", "nieprzecinający element budynku"}));
}

} // namespace
} // namespace orvik::test

namespace orvik::test {
namespace {

using namespace velu2;

class ObliczUTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(ORVIK_SHIPPED_DATA_DIR) / "cis.dta", katalog / "cis.dta");
        glowne = &UtworzOknoGlowne();
        Form2 = Application->CreateForm<TForm2>();
        glowne->Show();
        Ed("Edit83")->SetText("20");
        dynamic_cast<TComboBox*>(glowne->FindComponent("ComboBox1"))->SetText("-20");
        Ed("Edit118")->SetText("5");
        Ed("Edit119")->SetText("8");
        Ed("Edit22")->SetText("1,1");
        glowne->PageControl1->UserSelectPage(glowne->TabSheet1);
    }
    void TearDown() override
    {
        Form2 = nullptr;
        OknoTest::TearDown();
    }
    // Opens the calculator and notes what it shows; the calculator sends `wynik` when it is given.
    void Otworz(const std::function<void()>& polecenie, std::optional<std::string> wynik = std::nullopt)
    {
        pokazane.clear();
        Application->SetModalPump([&, wynik](TForm& forma) {
            EXPECT_EQ(&forma, Form2);
            EXPECT_FALSE(glowne->Visible());
            pokazane = {Kontrolka(*Form2, Edit6)->Text(), Kontrolka(*Form2, Edit7)->Text(),
                        Kontrolka(*Form2, BitBtn1)->Visible() ? "wyślij" : "-"};
            if (wynik) {
                Kontrolka(*Form2, Label30)->SetCaption(*wynik);
                Kontrolka(*Form2, BitBtn1)->Click();
                EXPECT_EQ(forma.ModalResult(), mrNone);
            }
            Form2->Koniec1->Click();
        });
        polecenie();
        EXPECT_TRUE(glowne->Visible());
    }
    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) teksty.push_back(m.caption + " | " + m.text);
        return teksty;
    }

    TForm1* glowne = nullptr;
    std::vector<std::string> pokazane;
    TBitBtn* Btn(const char* n) const { return dynamic_cast<TBitBtn*>(glowne->FindComponent(n)); }
    TEdit* Ed(const char* n) const { return dynamic_cast<TEdit*>(glowne->FindComponent(n)); }
};

TEST_F(ObliczUTest, EachButtonOpensTheCalculatorForItsOwnPartitionWithItsTemperature)
{
    const std::string suma = Ed("Edit33")->Text();
    Otworz([&] { Btn("BitBtn5")->UserClick(); }, "0,287");
    EXPECT_EQ(pokazane, (std::vector<std::string>{"20", "-20", "wyślij"}));
    EXPECT_EQ(Ed("Edit22")->Text(), "0,287");
    EXPECT_EQ(Ed("Edit33")->Text(), suma);

    // The button pressed decides, wherever the focus is.
    Ed("Edit17")->SetFocus();
    Otworz([&] { Btn("BitBtn20")->Click(); }, "0,200");
    EXPECT_EQ(pokazane, (std::vector<std::string>{"20", "5", "wyślij"}));
    EXPECT_EQ(Ed("Edit149")->Text(), "0,200");
    EXPECT_EQ(Ed("Edit22")->Text(), "0,287");
    Otworz([&] { Btn("BitBtn23")->Click(); });
    EXPECT_EQ(pokazane, (std::vector<std::string>{"20", "8", "wyślij"}));

    // The menu item offers no sending and takes the main window's temperatures.
    Otworz([&] { glowne->Wspczynnikprzenikaniaciepa1->Click(); });
    EXPECT_EQ(pokazane, (std::vector<std::string>{"20", "-20", "-"}));
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(ObliczUTest, AMissingTemperatureIsReportedWithItsFieldFocusedAndNothingOpens)
{
    struct Przypadek {
        NazwaPola pole;
        const char* przycisk;
        const char* komunikat;
    };
    const std::vector<Przypadek> przypadki = {
        {velu1::Edit83, "BitBtn3", "Wprowadź obliczeniową temperaturę wewnętrzną!"},
        {velu1::Edit118, "BitBtn20", "Wprowadź obliczeniową temperaturę zewnętrzną na poddaszu nieogrzewanym!"},
        {velu1::Edit119, "BitBtn12", "Wprowadź obliczeniową temperaturę zewnętrzną dla stropu nad piwnicą!"},
        {velu1::ComboBox1, "BitBtn17", "Wprowadź obliczeniową temperaturę zewnętrzną!"},
    };
    int otwarte = 0;
    Application->SetModalPump([&](TForm& forma) {
        ++otwarte;
        forma.Close();
    });
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(TekstNazwy(p.pole));
        TWinControl* pole = Kontrolka<TWinControl>(*glowne, p.pole);
        const std::string bylo = PolaFormy(*glowne).tekst(p.pole);
        PolaFormy(*glowne).ustawTekst(p.pole, "");
        Btn(p.przycisk)->UserClick();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{std::string("ORVIK - Błąd | ") + p.komunikat});
        EXPECT_TRUE(pole->Focused());
        EXPECT_TRUE(glowne->Visible());
        PolaFormy(*glowne).ustawTekst(p.pole, bylo);
    }
    EXPECT_EQ(otwarte, 0);
}

TEST_F(ObliczUTest, TheDesignersCopyTakesTheCompanyWindowsNameStreetAndTown)
{
    Form28 = Application->CreateForm<TForm28>();
    Kontrolka(*Form28, logo::Edit4)->SetText("Pracownia Audytu");
    Kontrolka(*Form28, logo::Edit2)->SetText("ul. Polna 3");
    Kontrolka(*Form28, logo::Edit1)->SetText("Gdańsk");
    Kontrolka(*Form28, logo::Edit3)->SetText("555 123");
    std::vector<std::string> projektant;
    Application->SetModalPump([&](TForm&) {
        Kontrolka(*Form2, BitBtnWstawProjektanta)->Click();
        for (auto pole : {EditFirmaProjektanta, EditUlicaProjektanta, EditMiejscowoscProjektanta})
            projektant.push_back(Kontrolka(*Form2, pole)->Text());
        Form2->Koniec1->Click();
    });
    glowne->Wspczynnikprzenikaniaciepa1->Click();
    EXPECT_EQ(projektant, (std::vector<std::string>{"Pracownia Audytu", "ul. Polna 3", "Gdańsk"}));
    Form28 = nullptr;
}

TEST_F(ObliczUTest, TheHiddenVendorButtonOpensItsPage)
{
    Form36 = Application->CreateForm<TForm36>();
    EXPECT_FALSE(Btn("BitBtn28")->Visible());
    Btn("BitBtn28")->Click();
    ASSERT_EQ(services.shell->calls().size(), 1u);
    EXPECT_EQ(services.shell->calls()[0].rfind("openUrl ", 0), 0u);
    Form36 = nullptr;
}

} // namespace
} // namespace orvik::test
