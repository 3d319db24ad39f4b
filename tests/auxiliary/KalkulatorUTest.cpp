// The U-value calculator's calculation controls: the partition kind, the ground and bridge
// fields filled as they change, the working conditions, and "OBLICZ U" with its messages, pages
// and focus.
#include "support/OknoTest.h"

#include "auxiliary/okna/velu2.h"

#include <filesystem>
#include <functional>

namespace orvik::test {
namespace {

using namespace velu2;

class KalkulatorUTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(ORVIK_SHIPPED_DATA_DIR) / "cis.dta", katalog / "cis.dta");
        okno = Application->CreateForm<TForm2>();
        okno->WczytajTabliceCisnien();
        okno->Show();
    }
    void Warstwy(const std::vector<std::array<const char*, 3>>& warstwy)  // d, λ, code
    {
        TStringGrid* sg1 = Kontrolka(*okno, SG1);
        for (std::size_t r = 0; r < warstwy.size(); ++r) {
            const int w = static_cast<int>(r);
            sg1->SetCells(0, w, std::to_string(r + 1));
            sg1->SetCells(1, w, "warstwa");
            sg1->SetCells(2, w, warstwy[r][1]);
            sg1->SetCells(3, w, warstwy[r][0]);
            sg1->SetCells(4, w, warstwy[r][2]);
            Kontrolka(*okno, SG2)->SetCells(0, w, warstwy[r][1]);
        }
        okno->liczbaWarstw = static_cast<int>(warstwy.size());
    }
    void Temperatury(const char* ti, const char* te)
    {
        Kontrolka(*okno, Edit6)->SetText(ti);
        Kontrolka(*okno, Edit7)->SetText(te);
    }
    // The user turns to a page before using its controls.
    void Strona(NazwaKontrolki<KlasaKontrolki::Strona> strona)
    {
        Kontrolka(*okno, PageControl1)->UserSelectPage(Kontrolka(*okno, strona));
    }
    void Oblicz()
    {
        Strona(TabSheet1);
        Kontrolka(*okno, BitBtn4)->UserClick();
    }
    std::string Uk() const { return Kontrolka(*okno, Label30)->Caption(); }
    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) teksty.push_back(m.caption + " | " + m.text);
        return teksty;
    }

    TForm2* okno = nullptr;
};

TEST_F(KalkulatorUTest, ThePartitionKindSetsItsResistancesAndGroundPanels)
{
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), "0,10");
    EXPECT_EQ(Kontrolka(*okno, Edit9)->Text(), "0,04");

    TComboBox* rodzaj = Kontrolka(*okno, ComboBox2);
    rodzaj->UserChoose(2);
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), "");
    EXPECT_EQ(Kontrolka(*okno, Label37)->Caption(), "g");
    EXPECT_TRUE(Kontrolka(*okno, Panel9)->Visible());
    // Rg is the smaller of the width table's value for B and 0,57·Z + 0,09: B 8 m gives 1,00,
    // below 0,57·2 + 0,09 = 1,23; Z 0,5 m gives 0,57·0,5 + 0,09 = 0,375.
    Kontrolka(*okno, Edit10)->UserType("8");
    Kontrolka(*okno, Edit11)->UserType("2");
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), "1,000");
    Kontrolka(*okno, Edit11)->UserType("0,5");
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), "0,375");

    rodzaj->UserChoose(7);
    EXPECT_FALSE(Kontrolka(*okno, Panel9)->Visible());
    EXPECT_TRUE(Kontrolka(*okno, Panel10)->Visible());
    Kontrolka(*okno, Edit12)->UserType("0,3"); // the depth table's value for H 0,3 m
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), "0,200");
    Kontrolka(*okno, Edit12)->UserType("x");
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), "");

    rodzaj->UserChoose(9);
    EXPECT_EQ(Kontrolka(*okno, Label37)->Caption(), "si");
    EXPECT_FALSE(Kontrolka(*okno, Panel10)->Visible());
    EXPECT_EQ(Kontrolka(*okno, Edit8)->Text(), "0,13");
}

TEST_F(KalkulatorUTest, BridgeAdditionsFollowTheirListsAndTheBoxesExcludeEachOther)
{
    Strona(TabSheet3);
    Kontrolka(*okno, CheckBox6)->UserClick();
    Kontrolka(*okno, ComboBox4)->UserChoose(1);
    Kontrolka(*okno, ComboBox5)->UserChoose(2);
    EXPECT_EQ(Kontrolka(*okno, Edit20)->Text(), "0,30");
    EXPECT_FALSE(Kontrolka(*okno, RadioGroup1)->Enabled());

    Kontrolka(*okno, CheckBox7)->UserClick();
    EXPECT_FALSE(Kontrolka(*okno, ComboBox7)->Enabled());  // a light floor
    EXPECT_EQ(Kontrolka(*okno, Edit21)->Text(), "0,00");
    Kontrolka(*okno, ComboBox3)->UserChoose(1);
    EXPECT_TRUE(Kontrolka(*okno, ComboBox7)->Enabled());
    Kontrolka(*okno, ComboBox7)->UserChoose(3);
    EXPECT_EQ(Kontrolka(*okno, Edit21)->Text(), "0,20");

    Kontrolka(*okno, CheckBox8)->UserClick();
    Kontrolka(*okno, ComboBox8)->UserChoose(4);
    EXPECT_EQ(Kontrolka(*okno, Edit22)->Text(), "0,10");

    Kontrolka(*okno, Edit13)->SetText("0,07");  // as a project file brings it
    Kontrolka(*okno, CheckBox4)->UserClick();
    EXPECT_FALSE(Kontrolka(*okno, CheckBox6)->Checked());
    EXPECT_FALSE(Kontrolka(*okno, CheckBox7)->Checked());
    EXPECT_FALSE(Kontrolka(*okno, CheckBox8)->Checked());
    EXPECT_FALSE(Kontrolka(*okno, Edit20)->Enabled());
    EXPECT_TRUE(Kontrolka(*okno, Edit13)->Enabled());
    Kontrolka(*okno, CheckBox6)->UserClick();
    EXPECT_FALSE(Kontrolka(*okno, CheckBox4)->Checked());
    Kontrolka(*okno, CheckBox6)->UserClick();
    EXPECT_TRUE(Kontrolka(*okno, RadioGroup1)->Enabled());
}

// The computed addition comes only from a project file: without it the box cannot be ticked, and
// a box ticked with a value that is then emptied can still be unticked.
TEST_F(KalkulatorUTest, TheComputedBridgeBoxIsTickedOnlyWithItsValue)
{
    Strona(TabSheet3);
    TCheckBox* obliczony = Kontrolka(*okno, CheckBox4);
    TEdit* dodatek = Kontrolka(*okno, Edit13);
    EXPECT_FALSE(obliczony->Enabled());
    EXPECT_EQ(obliczony->Hint(),
              "Wartość obliczeniowa|Obliczeniowy dodatek wyrażający wpływ mostków liniowych pochodzi z pliku projektu.");
    obliczony->UserClick();
    EXPECT_FALSE(obliczony->Checked());
    EXPECT_TRUE(Kontrolka(*okno, RadioGroup1)->Enabled());

    dodatek->SetText("0,07");
    EXPECT_TRUE(obliczony->Enabled());
    obliczony->UserClick();
    EXPECT_TRUE(obliczony->Checked());
    dodatek->SetText("");
    EXPECT_TRUE(obliczony->Enabled());
    obliczony->UserClick();
    EXPECT_FALSE(obliczony->Checked());
    EXPECT_FALSE(obliczony->Enabled());
}

TEST_F(KalkulatorUTest, EachBoxEnablesItsFieldsTogetherWithTheirLabelsAndUnits)
{
    struct Grupa {
        NazwaKontrolki<KlasaKontrolki::Strona> strona;
        NazwaPolaWyboru pole;
        std::vector<NazwaPola> kontrolki;
    };
    const Grupa grupy[] = {
        {TabSheet2, CheckBox1, {LabelNrWarstwy, Edit1, LabelDeltaU, ComboBox1, LabelJednostkaDeltaU}},
        {TabSheet2, CheckBox3,
         {LabelLambdaF, Edit2, LabelJednostkaLambdaF, LabelAlfa, ComboBoxAlfa, LabelJednostkaAlfa, LabelNf, Edit3,
          LabelJednostkaNf, LabelAf, Edit4, LabelJednostkaAf}},
        {TabSheet2, CheckBox2, {Edit5, LabelJednostkaDodatku}},
        {TabSheet2, CheckBox5,
         {LabelP, Edit14, LabelJednostkaP, LabelF, Edit15, LabelX, Edit16, LabelJednostkaX, LabelN, Edit19, LabelRi, Edit17,
          LabelRT, Edit18, LabelJednostkaR}},
        {TabSheet3, CheckBox4, {Edit13}},
        {TabSheet3, CheckBox6,
         {LabelStropy, ComboBox4, LabelSciany, ComboBox5, LabelKubatura, ComboBox6, LabelJednostkaKubatury, Edit20}},
        // The number of sides only for a heavy floor, which the list starts without.
        {TabSheet3, CheckBox7, {LabelElement, ComboBox3, Edit21}},
        {TabSheet3, CheckBox8, {LabelPowierzchnia, ComboBox8, LabelJednostkaPowierzchni, Edit22}},
    };
    const auto wlaczone = [this](const std::vector<NazwaPola>& nazwy) {
        std::vector<bool> stany;
        for (NazwaPola nazwa : nazwy) {
            const auto* kontrolka = dynamic_cast<const TControl*>(ZnajdzKontrolke(*okno, nazwa));
            stany.push_back(kontrolka != nullptr && kontrolka->Enabled());
        }
        return stany;
    };
    const std::vector<NazwaPola> opisyMostkow = {RadioGroup1, LabelMostkiPelne, LabelMostkiOtwory, LabelMostkiBalkony};
    for (const Grupa& g : grupy) {
        SCOPED_TRACE(TekstNazwy(g.pole));
        const std::size_t n = g.kontrolki.size();
        Strona(g.strona);
        EXPECT_EQ(wlaczone(g.kontrolki), std::vector<bool>(n, false));
        if (g.pole == CheckBox4) Kontrolka(*okno, Edit13)->SetText("0,07");  // as a project file brings it
        Kontrolka(*okno, g.pole)->UserClick();
        EXPECT_EQ(wlaczone(g.kontrolki), std::vector<bool>(n, true));
        // The simplified bridge choice and its descriptions stand only without a bridge box.
        const bool mostek = g.strona == TabSheet3;
        EXPECT_EQ(wlaczone(opisyMostkow), std::vector<bool>(opisyMostkow.size(), !mostek));
        Kontrolka(*okno, g.pole)->UserClick();
        EXPECT_EQ(wlaczone(g.kontrolki), std::vector<bool>(n, false));
        EXPECT_EQ(wlaczone(opisyMostkow), std::vector<bool>(opisyMostkow.size(), true));
    }
    EXPECT_FALSE(Kontrolka(*okno, Label90)->Enabled());
}

TEST_F(KalkulatorUTest, AWallWithItsCorrectionsAndTheCondensationLine)
{
    Kontrolka(*okno, ComboBox2)->UserChoose(9);
    Temperatury("20", "-20");
    Warstwy({{"0,015", "0,70", ""}, {"0,25", "0,77", ""}, {"0,10", "0,040", ""}, {"0,005", "0,70", ""}});
    Oblicz();
    // 1 / (0,13 + 0,015/0,70 + 0,25/0,77 + 0,10/0,040 + 0,005/0,70 + 0,04) = 1 / 3,023 = 0,331.
    EXPECT_EQ(Uk(), "0,331");
    EXPECT_TRUE(Kontrolka(*okno, Label33)->Visible());
    EXPECT_EQ(Kontrolka(*okno, Label33)->Caption(), "");

    Strona(TabSheet2);
    Kontrolka(*okno, CheckBox1)->UserClick();
    Kontrolka(*okno, Edit1)->UserType("3");
    Kontrolka(*okno, ComboBox1)->UserType("0,01");
    Kontrolka(*okno, CheckBox3)->UserClick();
    Kontrolka(*okno, Edit2)->UserType("50");
    Kontrolka(*okno, ComboBoxAlfa)->UserType("6");
    Kontrolka(*okno, Edit3)->UserType("6");
    Kontrolka(*okno, Edit4)->UserType("0,0000126");
    Strona(TabSheet3);
    Kontrolka(*okno, RadioGroup1)->UserChoose(1);
    Oblicz();
    // A recorded output: the wall above with its air-gap, fastener and bridge corrections.
    EXPECT_EQ(Uk(), "0,411");
    EXPECT_TRUE(Komunikaty().empty());

    // One heavy layer: no warning at 55 %, the warning at 75 %.
    Kontrolka(*okno, RadioGroup1)->UserChoose(0);
    Strona(TabSheet2);
    Kontrolka(*okno, CheckBox1)->UserClick();
    Kontrolka(*okno, CheckBox3)->UserClick();
    Warstwy({{"0,38", "0,77", ""}});
    Oblicz();
    EXPECT_EQ(Kontrolka(*okno, Label33)->Caption(), "");
    Strona(TabSheet1);
    Kontrolka(*okno, RG2)->UserChoose(1);
    Oblicz();
    EXPECT_EQ(Kontrolka(*okno, Label33)->Caption(), "Kondensacja pary wodnej na wewnętrznej powierzchni!");
    EXPECT_EQ(Kontrolka(*okno, Label33)->Font().Color(), TColor(0x800080));
}

TEST_F(KalkulatorUTest, AnInvertedRoofFillsItsEmptyResistances)
{
    Temperatury("20", "-20");
    Warstwy({{"0,15", "2,5", ""}, {"0,01", "0,18", ""}, {"0,10", "0,035", ""}, {"0,05", "2,0", ""}});
    Strona(TabSheet2);
    Kontrolka(*okno, CheckBox5)->UserClick();
    Kontrolka(*okno, Edit14)->UserType("2");
    Kontrolka(*okno, Edit15)->UserType("0,5");
    Kontrolka(*okno, Edit16)->UserType("0,04");
    Kontrolka(*okno, Edit19)->UserType("2");
    Oblicz();
    // Above the membrane (layer 2): 0,10/0,035 + 0,05/2,0 + 0,04 = 2,92; every layer:
    // 0,15/2,5 + 0,01/0,18 + 0,10/0,035 + 0,05/2,0 = 3,00. Uk with the rain-water correction is a
    // recorded output.
    EXPECT_EQ(Kontrolka(*okno, Edit17)->Text(), "2,92");
    EXPECT_EQ(Kontrolka(*okno, Edit18)->Text(), "3,00");
    EXPECT_EQ(Uk(), "0,357");
    Oblicz();
    EXPECT_EQ(Uk(), "0,357");

    // A membrane numbered 0 would read layers that do not exist.
    Strona(TabSheet2);
    Kontrolka(*okno, Edit19)->UserType("0");
    Oblicz();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Błąd - poprawka dla stropodachów odwróconych!"});
    EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePageIndex(), 1);
    EXPECT_EQ(okno->ActiveControl(), Kontrolka(*okno, Edit19));
}

TEST_F(KalkulatorUTest, ChecksShowTheirPageAndFocus)
{
    Temperatury("20", "-20");
    Oblicz();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Nie wprowadziłeś warstw przegrody!"});

    Warstwy({{"0,25", "0,77", ""}});
    Strona(TabSheet2);
    Kontrolka(*okno, CheckBox1)->UserClick();
    Kontrolka(*okno, Edit1)->UserType("2");
    Kontrolka(*okno, ComboBox1)->UserType("0,01");
    Oblicz();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Błąd - numer warstwy zawierającej nieszczelność!"});
    EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePageIndex(), 1);
    EXPECT_EQ(okno->ActiveControl(), Kontrolka(*okno, Edit1));

    Kontrolka(*okno, Edit1)->UserType("1");
    Strona(TabSheet1);
    Kontrolka(*okno, ComboBox2)->UserChoose(2);  // zone II: Rg waits for B and Z
    Oblicz();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Błąd - opory przejmowania ciepła!"});
    EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePageIndex(), 0);
}

// A layer, resistance or temperature no building has is refused before anything is computed,
// typed over a good result: its message, its page, the focus on its cell or field, and the result
// gone, so that nothing old stands as if it were the refused one's.
TEST_F(KalkulatorUTest, AValueNoBuildingHasIsRefusedAndTheOldResultGoes)
{
    const struct {
        const char* opis;
        std::function<void()> wpisz;
        std::string komunikat;
        TWinControl* fokus;
        int kolumna;
    } przypadki[] = {
        {"λ -0,035", [this] { Warstwy({{"0,25", "0,77", ""}, {"0,1", "-0,035", ""}}); },
         "Wartość podana w polu \"Współczynnik przewodzenia ciepła warstwy 2\" jest błędna.", Kontrolka(*okno, SG1), 2},
        {"λ 0", [this] { Warstwy({{"0,25", "0,77", ""}, {"0,1", "0", ""}}); },
         "Wartość podana w polu \"Współczynnik przewodzenia ciepła warstwy 2\" jest błędna.", Kontrolka(*okno, SG1), 2},
        {"λ 1E-45", [this] { Warstwy({{"0,25", "0,77", ""}, {"0,1", "1E-45", ""}}); },
         "Wartość podana w polu \"Współczynnik przewodzenia ciepła warstwy 2\" jest błędna.", Kontrolka(*okno, SG1), 2},
        {"λ abc", [this] { Warstwy({{"0,25", "0,77", ""}, {"0,1", "abc", ""}}); },
         "Wartość podana w polu \"Współczynnik przewodzenia ciepła warstwy 2\" jest błędna.", Kontrolka(*okno, SG1), 2},
        {"d -1", [this] { Warstwy({{"0,25", "0,77", ""}, {"-1", "0,04", ""}}); },
         "Wartość podana w polu \"Grubość warstwy 2\" jest błędna.", Kontrolka(*okno, SG1), 3},
        {"d 1E39", [this] { Warstwy({{"0,25", "0,77", ""}, {"1E39", "0,04", ""}}); },
         "Wartość podana w polu \"Grubość warstwy 2\" jest błędna.", Kontrolka(*okno, SG1), 3},
        {"Rsi -0,5", [this] { Kontrolka(*okno, Edit8)->UserType("-0,5"); }, "Błąd - opory przejmowania ciepła!",
         Kontrolka(*okno, Edit8), -1},
        {"Rse -0,5", [this] { Kontrolka(*okno, Edit9)->UserType("-0,5"); }, "Błąd - opory przejmowania ciepła!",
         Kontrolka(*okno, Edit9), -1},
        {"tw 101", [this] { Kontrolka(*okno, Edit6)->UserType("101"); }, "Błąd - temperatury obliczeniowe!",
         Kontrolka(*okno, Edit6), -1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Temperatury("20", "-20");
        Strona(TabSheet1);
        Kontrolka(*okno, ComboBox2)->UserChoose(9);
        Kontrolka(*okno, Edit8)->UserType("0,13");
        Kontrolka(*okno, Edit9)->UserType("0,04");
        Warstwy({{"0,25", "0,77", ""}, {"0,1", "0,04", ""}});
        Oblicz();
        ASSERT_EQ(Uk(), "0,334");
        ASSERT_TRUE(Kontrolka(*okno, Label33)->Visible());
        p.wpisz();
        Oblicz();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | " + p.komunikat});
        EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePageIndex(), 0);
        EXPECT_EQ(okno->ActiveControl(), p.fokus);
        if (p.kolumna >= 0) {
            EXPECT_EQ(Kontrolka(*okno, SG1)->Col(), p.kolumna);
            EXPECT_EQ(Kontrolka(*okno, SG1)->Row(), 1);
        }
        EXPECT_EQ(Uk(), "0,000");
        EXPECT_FALSE(Kontrolka(*okno, Label33)->Visible());
    }
}

TEST_F(KalkulatorUTest, TheWorkingConditionsSwapTheTwoConductivities)
{
    TStringGrid* sg1 = Kontrolka(*okno, SG1);
    TStringGrid* sg2 = Kontrolka(*okno, SG2);
    sg1->SetCells(2, 0, "0,77");
    sg2->SetCells(0, 0, "0,90");
    Strona(TabSheet1);
    Kontrolka(*okno, RG2)->UserChoose(1);
    EXPECT_EQ(sg1->Cells(2, 0), "0,90");
    EXPECT_EQ(sg2->Cells(0, 0), "0,77");
    Kontrolka(*okno, RG2)->UserChoose(1);
    EXPECT_EQ(sg1->Cells(2, 0), "0,90");
    Kontrolka(*okno, RG2)->UserChoose(0);
    EXPECT_EQ(sg1->Cells(2, 0), "0,77");
}

TEST_F(KalkulatorUTest, AMissingPressureTableIsReported)
{
    std::filesystem::remove(katalog / "cis.dta");
    okno->WczytajTabliceCisnien();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Błąd - brak pliku ciśnień \"cis.dta\"!"});
}

// A table cut short says so at the opening, and U is computed without a condensation verdict
// until a whole table is there again; one longer than 55 values serves as its first 55.
TEST_F(KalkulatorUTest, ACutPressureTableIsReportedAndGivesNoVerdict)
{
    const std::filesystem::path plik = katalog / "cis.dta";
    const auto wilgotnaSciana = [&] {
        Kontrolka(*okno, ComboBox2)->UserChoose(9);
        Temperatury("20", "-20");
        Strona(TabSheet1);
        Kontrolka(*okno, RG2)->UserChoose(1);
        Warstwy({{"0,38", "0,77", ""}});
        Oblicz();
    };
    std::filesystem::resize_file(plik, 27 * sizeof(double));
    okno->WczytajTabliceCisnien();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Błąd - plik ciśnień \"cis.dta\" jest uszkodzony!"});
    wilgotnaSciana();
    EXPECT_EQ(Uk(), "1,507");
    EXPECT_FALSE(Kontrolka(*okno, Label33)->Visible());
    EXPECT_EQ(Kontrolka(*okno, Label33)->Caption(), "");

    std::filesystem::remove(plik);
    std::filesystem::copy_file(std::filesystem::path(ORVIK_SHIPPED_DATA_DIR) / "cis.dta", plik);
    std::filesystem::resize_file(plik, 56 * sizeof(double) + 3);
    okno->WczytajTabliceCisnien();
    EXPECT_TRUE(Komunikaty().empty());
    wilgotnaSciana();
    EXPECT_TRUE(Kontrolka(*okno, Label33)->Visible());
    EXPECT_EQ(Kontrolka(*okno, Label33)->Caption(), "Kondensacja pary wodnej na wewnętrznej powierzchni!");
}

} // namespace
} // namespace orvik::test
