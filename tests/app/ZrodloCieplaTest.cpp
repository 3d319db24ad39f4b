// The heat source on the main window as the user meets it: the heat-production presets, the
// heating mode with its cost group, the fuels, the district-heating price kept current with the
// station grid, the boiler-house chain, and OBLICZ's steps that fill the tab "Obliczenie Q".
#include "support/OknoTest.h"

#include "app/RodzajePrzegrod.h"
#include "app/velu1_oblicz.h"
#include "calc/DaneObliczen.h"
#include "platform/ui/Ui.h"

#include <QWidget>

#include <string>
#include <vector>

namespace orvik::test {

using namespace velu1;
namespace {

const std::vector<NazwaEdycji> KosztyKotlowni = {Edit102, Edit103, Edit104, Edit105, Edit106, Edit99, Edit112};
// The district heating tariff's fields, top to bottom.
const NazwaEdycji PolaTaryfy[] = {Edit89, Edit90, Edit91, Edit92, Edit93};
// Each cost's "zmienny" box, in the same order.
const std::vector<NazwaPolaWyboru> ZmienneKotlowni = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};

class ZrodloCieplaTest : public OknoTest {
protected:
    // The main window shown on "Dane do obliczeń", where the user reaches the heat source.
    TForm1& Okno()
    {
        TForm1& okno = UtworzOknoGlowne();
        okno.Show();
        okno.PageControl1->SetActivePage(okno.TabSheet1);
        Application->ProcessMessages();
        return okno;
    }

    static std::string Tekst(const TForm1& okno, NazwaEdycji nazwa) { return okno.Edyta(nazwa)->Text(); }
    static TRadioGroup* Sposob(const TForm1& okno) { return Kontrolka(okno, RadioGroup1); }

    static void Wpisz(TForm1& okno, NazwaEdycji nazwa, const std::string& tekst)
    {
        TEdit* pole = okno.Edyta(nazwa);
        pole->SetFocus();
        pole->UserType(tekst);
    }

    // Kraków-like station: te 0 in every month, 19 heating days in ten months: Sd = 3800 at 20 °C.
    static void Stacja(TForm1& okno)
    {
        okno.Lista(ComboBox2)->SetText("Kraków");
        TStringGrid* siatka = okno.Siatka(StringGrid1);
        for (int m = 0; m < 12; ++m) {
            siatka->SetCells(m, 0, "0");
            siatka->SetCells(m, 1, m < 10 ? "19" : "0");
        }
    }

    // The tariff of the worked example: Δt 40, Sd 3800, price 12 000 · 40 / (7,2 · 3800) + 35.
    static void Taryfa(TForm1& okno)
    {
        okno.Lista(ComboBox1)->UserChoose(2); // -20
        Wpisz(okno, Edit89, "10000");
        Wpisz(okno, Edit90, "0");
        Wpisz(okno, Edit91, "30");
        Wpisz(okno, Edit92, "2000");
        Wpisz(okno, Edit93, "5");
    }
};

// Each lumped item fixes the heating mode and the costs; the user's own cost data before it do
// not survive in the group it sets up, and the other group is left alone.
TEST_F(ZrodloCieplaTest, EveryHeatProductionItemWritesItsPreset)
{
    struct Kotlownia {
        int pozycja;
        int paliwo;
        const char* wartoscOpalowa;
        const char* jednostka;
        const char* jednostkaZuzycia;
        bool szescienne;
    };
    const Kotlownia kotlownie[] = {
        {0, 0, "0,036", "GJ/m", "m", true},     {1, 2, "42", "GJ/t", "t", false},
        {2, 1, "0,023", "GJ/m", "m", true},     {3, 3, "26", "GJ/t", "t", false},
        {4, 6, "0,0036", "GJ/kWh", "kWh", false}, {5, 6, "0,0036", "GJ/kWh", "kWh", false},
        {6, 5, "15", "GJ/t", "t", false},
    };
    for (const Kotlownia& k : kotlownie) {
        SCOPED_TRACE("item " + std::to_string(k.pozycja));
        TForm1& okno = Okno();
        Wpisz(okno, Edit89, "123");
        Sposob(okno)->UserChoose(1);
        okno.Lista(ComboBox4)->UserChoose(4);
        Wpisz(okno, Edit101, "5");
        for (std::size_t i = 0; i < KosztyKotlowni.size(); ++i) {
            Wpisz(okno, KosztyKotlowni[i], "7");
            Kontrolka(okno, ZmienneKotlowni[i])->UserClick();
        }
        Sposob(okno)->UserChoose(0);

        okno.Lista(ComboBoxProdukcjaCiepla)->UserChoose(k.pozycja);

        EXPECT_EQ(Sposob(okno)->ItemIndex(), 1);
        EXPECT_TRUE(okno.Ramka(GroupBoxK)->Visible());
        EXPECT_FALSE(okno.Ramka(GroupBoxC)->Visible());
        EXPECT_FALSE(Sposob(okno)->Enabled());
        EXPECT_FALSE(okno.Ramka(GroupBoxC)->Enabled());
        EXPECT_FALSE(okno.Ramka(GroupBoxK)->Enabled());
        EXPECT_EQ(okno.Lista(ComboBox4)->ItemIndex(), k.paliwo);
        EXPECT_EQ(Tekst(okno, Edit100), k.wartoscOpalowa);
        EXPECT_EQ(okno.Etykieta(Label161)->Caption(), k.jednostka);
        EXPECT_EQ(okno.Etykieta(Label163)->Caption(), k.jednostkaZuzycia);
        EXPECT_EQ(okno.Etykieta(Label160)->Visible(), k.szescienne);
        EXPECT_EQ(okno.Etykieta(Label168)->Visible(), k.szescienne);
        for (std::size_t i = 0; i < KosztyKotlowni.size(); ++i) {
            EXPECT_EQ(Tekst(okno, KosztyKotlowni[i]), "0") << TekstNazwy(KosztyKotlowni[i]);
            EXPECT_FALSE(Kontrolka(okno, ZmienneKotlowni[i])->Checked()) << i + 1;
        }
        EXPECT_EQ(Tekst(okno, Edit113), "0");
        for (NazwaEdycji pusty : {Edit101, Edit114, Edit111}) EXPECT_EQ(Tekst(okno, pusty), "") << TekstNazwy(pusty);
        EXPECT_EQ(Tekst(okno, Edit89), "123");
        Application->DestroyForms();
    }
}

TEST_F(ZrodloCieplaTest, DistrictHeatingItemSetsItsTariffAndDisablesBothCostGroups)
{
    TForm1& okno = Okno();
    Stacja(okno);
    Taryfa(okno);
    Sposob(okno)->UserChoose(1);
    Wpisz(okno, Edit102, "7");
    services.messages->takeShown();

    okno.Lista(ComboBoxProdukcjaCiepla)->UserChoose(7);

    EXPECT_EQ(Sposob(okno)->ItemIndex(), 0);
    EXPECT_TRUE(okno.Ramka(GroupBoxC)->Visible());
    EXPECT_FALSE(okno.Ramka(GroupBoxK)->Visible());
    EXPECT_FALSE(Sposob(okno)->Enabled());
    EXPECT_FALSE(okno.Ramka(GroupBoxC)->Enabled());
    EXPECT_FALSE(okno.Ramka(GroupBoxK)->Enabled());
    const std::vector<std::string> taryfa = {"0", "0", "50", "0", "0"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tekst(okno, PolaTaryfy[i]), taryfa[i]) << 89 + i;
    EXPECT_EQ(Tekst(okno, Edit96), "50,00");
    EXPECT_EQ(Tekst(okno, Edit102), "7");
    EXPECT_TRUE(services.messages->takeShown().empty());

    // Back to the user's own costs: everything can be edited again and nothing is rewritten.
    okno.Lista(ComboBoxProdukcjaCiepla)->UserChoose(8);
    EXPECT_TRUE(Sposob(okno)->Enabled());
    EXPECT_TRUE(okno.Ramka(GroupBoxC)->Enabled());
    EXPECT_TRUE(okno.Ramka(GroupBoxK)->Enabled());
    EXPECT_EQ(Sposob(okno)->ItemIndex(), 0);
    EXPECT_EQ(Tekst(okno, Edit91), "50");
    EXPECT_EQ(Tekst(okno, Edit96), "50,00");
}

// The reset and the project reader set the item from code, which runs nothing, then call the
// handler: with no item at all it sets up a boiler house without a fuel.
TEST_F(ZrodloCieplaTest, TheHandlerCalledAfterAnItemSetFromCode)
{
    TForm1& okno = Okno();
    TComboBox* produkcja = okno.Lista(ComboBoxProdukcjaCiepla);
    produkcja->SetItemIndex(1);
    EXPECT_TRUE(Sposob(okno)->Enabled());
    okno.ComboBoxProdukcjaCieplaChange();
    EXPECT_EQ(Tekst(okno, Edit100), "42");
    EXPECT_FALSE(Sposob(okno)->Enabled());

    produkcja->SetItemIndex(-1);
    okno.ComboBoxProdukcjaCieplaChange();
    EXPECT_EQ(Sposob(okno)->ItemIndex(), 1);
    EXPECT_EQ(okno.Lista(ComboBox4)->ItemIndex(), -1);
    EXPECT_EQ(Tekst(okno, Edit100), "");
    EXPECT_EQ(Tekst(okno, Edit102), "0");
    EXPECT_FALSE(okno.Ramka(GroupBoxK)->Enabled());
}

TEST_F(ZrodloCieplaTest, EachFuelSetsItsUnitsAndCalorificValue)
{
    struct Przypadek {
        int paliwo;
        const char* wartoscOpalowa;
        const char* jednostka;
        const char* jednostkaZuzycia;
        bool szescienne;
    };
    const Przypadek paliwa[] = {
        {0, "0,036", "GJ/m", "m", true},  {1, "0,023", "GJ/m", "m", true},       {2, "42", "GJ/t", "t", false},
        {3, "26", "GJ/t", "t", false},    {4, "28", "GJ/t", "t", false},          {5, "15", "GJ/t", "t", false},
        {6, "0,0036", "GJ/kWh", "kWh", false},
    };
    TForm1& okno = Okno();
    Sposob(okno)->UserChoose(1);
    for (const Przypadek& p : paliwa) {
        SCOPED_TRACE("fuel " + std::to_string(p.paliwo));
        Wpisz(okno, Edit101, "100");
        okno.Lista(ComboBox4)->UserChoose(p.paliwo);
        EXPECT_EQ(Tekst(okno, Edit100), p.wartoscOpalowa);
        EXPECT_EQ(okno.Etykieta(Label161)->Caption(), p.jednostka);
        EXPECT_EQ(okno.Etykieta(Label163)->Caption(), p.jednostkaZuzycia);
        EXPECT_EQ(okno.Etykieta(Label160)->Visible(), p.szescienne);
        EXPECT_EQ(okno.Etykieta(Label168)->Visible(), p.szescienne);
        // A new fuel empties the fuel use, and the heat use derived from it.
        EXPECT_EQ(Tekst(okno, Edit101), "");
        EXPECT_EQ(Tekst(okno, Edit114), "");
    }

    // A fuel typed by hand is no item: only the fuel use is emptied.
    Wpisz(okno, Edit101, "3");
    okno.Lista(ComboBox4)->SetFocus();
    okno.Lista(ComboBox4)->UserType("drewno");
    EXPECT_EQ(Tekst(okno, Edit101), "");
    EXPECT_EQ(Tekst(okno, Edit100), "0,0036");
    EXPECT_EQ(okno.Etykieta(Label161)->Caption(), "GJ/kWh");
}

// The chosen heating mode's cost group takes the place under the radio group; the groups below
// follow it.
TEST_F(ZrodloCieplaTest, TheHeatingModeShowsItsCostGroupInThePlaceOfTheOther)
{
    TForm1& okno = Okno();
    TGroupBox* cieplownia = okno.Ramka(GroupBoxC);
    TGroupBox* kotlownia = okno.Ramka(GroupBoxK);
    TGroupBox* zyski = okno.Ramka(GroupBox7);
    const int miejsce = cieplownia->Top();
    EXPECT_EQ(zyski->Top(), miejsce + cieplownia->Height() + 4);

    Sposob(okno)->UserChoose(1);
    EXPECT_TRUE(kotlownia->Visible());
    EXPECT_FALSE(cieplownia->Visible());
    EXPECT_EQ(kotlownia->Top(), miejsce);
    EXPECT_EQ(zyski->Top(), miejsce + kotlownia->Height() + 4);

    Sposob(okno)->UserChoose(0);
    EXPECT_TRUE(cieplownia->Visible());
    EXPECT_FALSE(kotlownia->Visible());
    EXPECT_EQ(zyski->Top(), miejsce + cieplownia->Height() + 4);
}

TEST_F(ZrodloCieplaTest, DistrictHeatingPriceFollowsTheTariffAndTheTemperatures)
{
    TForm1& okno = Okno();
    Stacja(okno);
    Taryfa(okno);
    EXPECT_EQ(Tekst(okno, Edit96), "52,54");

    // tz -16: Δt 36.
    okno.Lista(ComboBox1)->UserChoose(0);
    EXPECT_EQ(Tekst(okno, Edit96), "50,79");
    okno.Lista(ComboBox1)->UserChoose(2);
    EXPECT_EQ(Tekst(okno, Edit96), "52,54");

    // A subscription of 100 counts as a power charge of 100 would.
    Wpisz(okno, Edit90, "100");
    const std::string zAbonamentem = Tekst(okno, Edit96);
    Wpisz(okno, Edit90, "0");
    Wpisz(okno, Edit89, "10100");
    EXPECT_EQ(Tekst(okno, Edit96), zAbonamentem);
    EXPECT_NE(zAbonamentem, "52,54");
    Wpisz(okno, Edit89, "10000");

    Wpisz(okno, Edit83, "20,5");
    EXPECT_EQ(Tekst(okno, Edit96), "błąd");
    Wpisz(okno, Edit83, "20");
    EXPECT_EQ(Tekst(okno, Edit96), "52,54");
    Wpisz(okno, Edit93, "");
    EXPECT_EQ(Tekst(okno, Edit96), "");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

// The price never stays computed from an earlier grid: every typed cell recomputes it, a bad or
// unfinished cell empties it without a message per keystroke, and leaving the grid runs the
// station check that tells the user.
TEST_F(ZrodloCieplaTest, DistrictHeatingPriceFollowsEveryTypedStationCell)
{
    TForm1& okno = Okno();
    Stacja(okno);
    Taryfa(okno);
    TStringGrid* siatka = okno.Siatka(StringGrid1);
    siatka->SetFocus();

    siatka->UserEditCell(10, 1, "19"); // Sd 4180
    EXPECT_EQ(Tekst(okno, Edit96), "50,95");
    siatka->UserEditCell(3, 0, "x");
    EXPECT_EQ(Tekst(okno, Edit96), "");
    siatka->UserEditCell(3, 0, "");
    EXPECT_EQ(Tekst(okno, Edit96), "");
    siatka->UserEditCell(3, 0, "-");
    EXPECT_EQ(Tekst(okno, Edit96), "");
    siatka->UserEditCell(3, 0, "0");
    EXPECT_EQ(Tekst(okno, Edit96), "50,95");
    siatka->UserEditCell(10, 1, "19,5"); // a day count must be whole
    EXPECT_EQ(Tekst(okno, Edit96), "");
    siatka->UserEditCell(10, 1, "0");
    EXPECT_EQ(Tekst(okno, Edit96), "52,54");
    EXPECT_TRUE(services.messages->takeShown().empty());

    // A season of no heating days: no price, and the division by zero is told once, when the
    // grid is left.
    for (int m = 0; m < 10; ++m) siatka->UserEditCell(m, 1, "0");
    EXPECT_EQ(Tekst(okno, Edit96), "");
    EXPECT_TRUE(services.messages->takeShown().empty());
    okno.Edyta(Edit89)->Widget()->setFocus(Qt::MouseFocusReason); // the user clicks into a tariff field
    Application->ProcessMessages();
    const auto komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].text, "Dzielenie zmiennoprzecinkowe przez zero");
    EXPECT_EQ(Tekst(okno, Edit96), "");
}

// The station check, with its messages, runs once the seven fields are filled, on every tariff
// change and after the station code writes the grid; a refusal empties the price.
TEST_F(ZrodloCieplaTest, TheStationCheckDecidesWhetherThePriceIsComputed)
{
    TForm1& okno = Okno();
    Stacja(okno);
    okno.Lista(ComboBox2)->SetText("");
    okno.Lista(ComboBox1)->UserChoose(2);
    for (int i = 0; i < 4; ++i) Wpisz(okno, PolaTaryfy[i], "1");
    EXPECT_TRUE(services.messages->takeShown().empty());
    Wpisz(okno, Edit93, "1");
    const auto komunikaty = services.messages->takeShown();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].text, "Nie podałeś nazwy stacji meteorologicznej!");
    EXPECT_EQ(Tekst(okno, Edit96), "");

    okno.Lista(ComboBox2)->SetText("Kraków");
    okno.Edit89Change();
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_NE(Tekst(okno, Edit96), "");

    okno.Siatka(StringGrid1)->SetCells(3, 1, "20,5");
    okno.Edit89Change();
    EXPECT_EQ(services.messages->takeShown().size(), 1u);
    EXPECT_EQ(Tekst(okno, Edit96), "");
}

TEST_F(ZrodloCieplaTest, BoilerHouseChainFromFuelToUnitPrice)
{
    TForm1& okno = Okno();
    Sposob(okno)->UserChoose(1);
    okno.Lista(ComboBox4)->UserChoose(0);

    // The button derives the fuel use, which rewrites the heat use from the rounded fuel use.
    Wpisz(okno, Edit114, "100");
    okno.Przycisk(BitBtn19)->UserClick();
    EXPECT_EQ(Tekst(okno, Edit101), "2777,778");
    EXPECT_EQ(Tekst(okno, Edit114), "100,00");

    Wpisz(okno, Edit102, "1000");
    Wpisz(okno, Edit105, "500");
    EXPECT_EQ(Tekst(okno, Edit113), "1500,00");
    EXPECT_EQ(Tekst(okno, Edit111), "15,00");

    // Typing a fuel use fills the heat use and then the unit price.
    Wpisz(okno, Edit101, "5000");
    EXPECT_EQ(Tekst(okno, Edit114), "180,00");
    EXPECT_EQ(Tekst(okno, Edit111), "8,33");

    // Typing the actual costs by hand prices them too.
    Wpisz(okno, Edit113, "900");
    EXPECT_EQ(Tekst(okno, Edit111), "5,00");

    Wpisz(okno, Edit104, "abc");
    EXPECT_EQ(Tekst(okno, Edit113), "błąd");
    EXPECT_EQ(Tekst(okno, Edit111), "");
    Wpisz(okno, Edit104, "");
    EXPECT_EQ(Tekst(okno, Edit113), "1500,00");
    EXPECT_EQ(Tekst(okno, Edit111), "8,33");

    // Another fuel empties the fuel use and with it the heat use and the unit price.
    okno.Lista(ComboBox4)->UserChoose(2);
    for (NazwaEdycji pusty : {Edit101, Edit114, Edit111}) EXPECT_EQ(Tekst(okno, pusty), "") << TekstNazwy(pusty);
    EXPECT_TRUE(services.messages->takeShown().empty());
}

// The tab's result controls as a new project shows them, each row caption level with its row.
TEST_F(ZrodloCieplaTest, TheTabObliczenieQHoldsItsResultControls)
{
    TForm1& okno = UtworzOknoGlowne();
    struct Siatka {
        NazwaSiatki nazwa;
        std::vector<std::string> wiersze;
    };
    const Siatka siatki[] = {
        {SG3, std::vector<std::string>(NazwyRodzajowPrzegrod.begin(), NazwyRodzajowPrzegrod.end())},
        {SG4, {"Pomieszczenia użytkowane powyżej 12 godzin", "Pomieszczenia użytkowane poniżej 12 godzin"}},
    };
    for (const Siatka& s : siatki) {
        SCOPED_TRACE(TekstNazwy(s.nazwa));
        TStringGrid* siatka = Kontrolka(okno, s.nazwa);
        EXPECT_EQ(siatka->ColCount(), 1);
        EXPECT_EQ(siatka->RowCount(), static_cast<int>(s.wiersze.size()));
        EXPECT_EQ(siatka->FixedCols(), 0);
        EXPECT_EQ(siatka->FixedRows(), 0);
        EXPECT_FALSE(siatka->Editing());
        const TWinControl* ramka = siatka->Parent();
        for (int w = 0; w < siatka->RowCount(); ++w) {
            EXPECT_EQ(siatka->Cells(0, w), "");
            const int gora = siatka->Top() + w * siatka->DefaultRowHeight();
            std::string podpis;
            for (int i = 0; i < ramka->ControlCount(); ++i)
                if (auto* l = dynamic_cast<const TLabel*>(ramka->Controls(i));
                    l && l->Left() < siatka->Left() && l->Top() >= gora && l->Top() < gora + siatka->DefaultRowHeight())
                    podpis = l->Caption();
            EXPECT_EQ(podpis, s.wiersze[static_cast<std::size_t>(w)]) << "row " << w;
        }
        const TControl* c = siatka;
        while (c && c != okno.TabSheet3) c = c->Parent();
        EXPECT_EQ(c, okno.TabSheet3);
    }
    EXPECT_EQ(Tekst(okno, Edit85), "");
    EXPECT_TRUE(okno.Edyta(Edit85)->ReadOnly());
    EXPECT_EQ(okno.Etykieta(LabelRoczneKoszty)->Caption(), "1000000");
    EXPECT_EQ(okno.Etykieta(LabelMiesieczneKoszty)->Caption(), "1000000");
}

// OBLICZ's two steps on the real window: Q from the snapshot and the window's orientations, and
// the costs from Qh and the snapshot's price.
TEST_F(ZrodloCieplaTest, QAndTheHeatingCostsAreWrittenIntoTheirTab)
{
    TForm1& okno = Okno();
    TDaneObliczen dane;
    dane.visit(Overloaded{[](std::string& tekst, std::size_t, std::size_t) { tekst = "0"; },
                          [](std::uint8_t&, std::size_t) {}});
    dane.temperaturaWewn = "20";
    dane.temperaturaZewn = "-20";
    dane.scianaZewnPole[0] = "100";
    dane.scianaZewnU[0] = "0,3";
    dane.oknoPole[0] = "10";
    dane.oknoU[0] = "2,0";
    daneObliczen = dane;

    okno.Obliczenia().ObliczQ();
    EXPECT_EQ(okno.Siatka(SG3)->Cells(0, 0), "1,2");
    EXPECT_EQ(okno.Siatka(SG3)->Cells(0, 1), "0,7"); // row 1 faces S
    EXPECT_EQ(okno.Siatka(SG4)->Cells(0, 0), "0,0");
    EXPECT_EQ(Tekst(okno, Edit85), "1,9");
    okno.Lista(ComboBox3)->UserChoose(2); // N
    okno.Obliczenia().ObliczQ();
    EXPECT_EQ(okno.Siatka(SG3)->Cells(0, 1), "0,8");
    EXPECT_EQ(Tekst(okno, Edit85), "2,0");

    // District heating at the worked tariff, 1000 m², Qh 500 GJ.
    Stacja(okno);
    Taryfa(okno);
    Wpisz(okno, Edit15, "1000");
    okno.Obliczenia().ZbierzDaneObliczen();
    // The seasonal demand Qh is a result of the tab "Obliczenie E"; a field stands in where this
    // build's window has none.
    TEdit* qh = dynamic_cast<TEdit*>(okno.FindComponent("Edit116"));
    if (!qh) qh = new TEdit(okno.TabSheet2, "Edit116");
    qh->SetText("500");
    okno.Obliczenia().ObliczKosztyEksploatacji();
    EXPECT_EQ(okno.Etykieta(LabelRoczneKoszty)->Caption(), "26270");
    EXPECT_EQ(okno.Etykieta(LabelMiesieczneKoszty)->Caption(), "2,2");
}

} // namespace
} // namespace orvik::test
