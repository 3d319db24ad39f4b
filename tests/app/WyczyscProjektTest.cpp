// The reset to a new project: after a project has been filled, computed and optimised, and the
// work modes and a lumped price changed, every control of the main window and of the
// optimisation input window is as a freshly started program shows it.
#include "support/OknoTest.h"
#include "support/StanOkna.h"

#include "app/PolaFormy.h"
#include "app/ZakladkaOceny.h"
#include "app/velu1_wyczysc.h"
#include "auxiliary/okna/helpWspKorWent.h"
#include "auxiliary/okna/velu10.h"
#include "calc/NazwyWentylacjiPo.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/base/Errors.h"
#include "platform/ui/Ui.h"
#include "project/KatalogStacji.h"

#include <functional>
#include <iterator>
#include <random>

namespace orvik::test {

using namespace velu1;
namespace {

// Types into every control of a window the user can type into, ticks every box and chooses
// another item of every list.
void WypelnijWszystko(const TWinControl& kontener)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        TControl* c = kontener.Controls(i);
        if (auto* pole = dynamic_cast<TEdit*>(c); pole && !pole->ReadOnly()) pole->SetText(pole->Text() + "7");
        if (auto* lista = dynamic_cast<TComboBox*>(c)) {
            if (lista->Items().Count() > 1) lista->SetItemIndex(1);
            if (lista->Style() == csDropDown) lista->SetText(lista->Text() + "x");
        }
        if (auto* pole = dynamic_cast<TCheckBox*>(c)) pole->SetChecked(true);
        if (auto* siatka = dynamic_cast<TStringGrid*>(c))
            for (int w = 0; w < siatka->RowCount(); ++w)
                for (int k = 0; k < siatka->ColCount(); ++k) siatka->SetCells(k, w, "5");
        if (auto* w = dynamic_cast<const TWinControl*>(c)) WypelnijWszystko(*w);
    }
}

// A write whose handler refuses the text, as it would refuse the user's, ends alone.
void Wpisz(const std::function<void()>& zapis)
{
    try {
        zapis();
    } catch (const Error&) {
    }
}

// Types one of the texts into every field, combo and cell of a window and chooses a random item
// of every list.
void WpiszLosowo(const TWinControl& kontener, const std::function<std::string()>& tekst, std::mt19937& los)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        TControl* c = kontener.Controls(i);
        if (auto* pole = dynamic_cast<TEdit*>(c)) Wpisz([&] { pole->SetText(tekst()); });
        if (auto* lista = dynamic_cast<TComboBox*>(c)) {
            const auto pozycje = static_cast<unsigned>(lista->Items().Count());
            if (pozycje > 0) Wpisz([&] { lista->SetItemIndex(static_cast<int>(los() % pozycje)); });
            if (lista->Style() == csDropDown) Wpisz([&] { lista->SetText(tekst()); });
        }
        if (auto* siatka = dynamic_cast<TStringGrid*>(c))
            for (int w = 0; w < siatka->RowCount(); ++w)
                for (int k = 0; k < siatka->ColCount(); ++k) Wpisz([&] { siatka->SetCells(k, w, tekst()); });
        if (auto* w = dynamic_cast<const TWinControl*>(c)) WpiszLosowo(*w, tekst, los);
    }
}

class WyczyscProjektTest : public OknoTest {
protected:
    // The three windows of a project, and those the ventilation-after window opens.
    TForm1& Okna()
    {
        TForm1& okno = UtworzOknoGlowne();
        UtworzOknaObliczenia(okno);
        okno.Show();
        return okno;
    }

    // OBLICZ answered "Yes", the optimisation window's command run on the first wall with its preset.
    void ObliczZOptymalizacja(TForm1& okno)
    {
        Application->SetModalPump([](TForm& forma) {
            if (&forma == Form5) {
                Form5->PoleWyboru(PrzegrodyDoOptymalizacji()[0].poleWyboru)->SetChecked(true);
                Form5->WstawParametryStandardowe(PrzegrodyDoOptymalizacji()[0]);
                Form5->PRZEPROWADOPTYMALIZACJ1Click();
            } else if (&forma == Form15) {
                Kontrolka(*Form15, velu15::BitBtn1)->UserClick();
            } else {
                forma.Close();
            }
        });
        services.messages->queueAnswer(MsgResult::Yes);
        services.messages->queueAnswer(MsgResult::Ok);
        okno.ObliczClick();
        services.messages->takeShown();
    }

    static bool Dozwolona(const std::string& klucz, const std::string& wartosc)
    {
        // The pages inside the result tabs follow the last run; their tabs are hidden.
        const bool strona = wartosc.find(" tab=") != std::string::npos;
        return strona && (klucz.find("/TabSheet4/") != std::string::npos ||
                          klucz.find("/TabSheet19/") != std::string::npos);
    }

    // The optimisation window rebuilds its pages' visibility and captions and its U labels each
    // time it is shown.
    static bool DozwolonaOkna5(const std::string& klucz, const std::string& wartosc)
    {
        if (wartosc.find(" tab=") != std::string::npos) return true;
        for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
            if (klucz.ends_with(std::string("/") + TekstNazwy(slot.etykietaU))) return true;
        return false;
    }

    // The ventilation-after window shows the stream before, and the change against it, anew each
    // time it is shown.
    static bool DozwolonaOkna15(const std::string& klucz, const std::string&)
    {
        return klucz.ends_with(std::string("/") + TekstNazwy(velu15::Label2)) || klucz.ends_with(std::string("/") + TekstNazwy(velu15::Label4));
    }

    // A new project has no header values on its result pages, where a freshly started program
    // shows the form's "0,00", "0,000" and "0".
    static StanOkna ZPustymiWartosciami(StanOkna stan)
    {
        for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
            for (const NazwaEtykiety& etykieta : slot.wyniki.wartosci)
                for (auto& [klucz, wartosc] : stan)
                    if (klucz.ends_with(std::string("/") + TekstNazwy(etykieta))) wartosc = wartosc.substr(0, wartosc.find(" caption=")) + " caption=";
        return stan;
    }

    static std::vector<std::string> Inne(const StanOkna& przed, const StanOkna& po,
                                         bool (*dozwolona)(const std::string&, const std::string&))
    {
        std::vector<std::string> inne;
        for (const auto& [klucz, wartosci] : Roznice(przed, po))
            if (!dozwolona(klucz, wartosci.first) || !dozwolona(klucz, wartosci.second))
                inne.push_back(klucz + ": " + wartosci.first + "  ->  " + wartosci.second);
        return inne;
    }
};

TEST_F(WyczyscProjektTest, AFilledComputedAndOptimisedProjectEndsAsAFreshlyStartedProgram)
{
    TForm1& okno = Okna();
    const StanOkna swiezeGlowne = ZapiszStan(okno);
    const StanOkna swiezeOkno5 = ZapiszStan(*Form5);
    const StanOkna swiezeOkno15 = ZapiszStan(*Form15);

    WpiszMalyBudynek(okno);
    // A gas-fired boiler house at a lumped 47 zł/GJ.
    okno.Lista(ComboBoxProdukcjaCiepla)->SetItemIndex(0);
    okno.ComboBoxProdukcjaCieplaChange();
    ObliczZOptymalizacja(okno);
    ASSERT_TRUE(okno.TabSheet4->TabVisible());
    ASSERT_TRUE(okno.TabSheet19->TabVisible());
    ASSERT_NE(okno.Etykieta(Label673)->Caption(), "Ewz");
    WypelnijWszystko(okno);
    WypelnijWszystko(*Form5);
    WypelnijWszystko(*Form15);
    // Every value of the assessment written, every verdict shown.
    for (const TabelaFormy* tabela : {&TabelaPorownaniaQ(), &TabelaOcenyEnergetycznej()})
        for (const OpisKontrolki& k : *tabela)
            if (k.nazwa.Klasa() == KlasaKontrolki::Etykieta && !k.nazwa.Pusta()) {
                okno.Etykieta(JakoKlasy<KlasaKontrolki::Etykieta>(k.nazwa))->SetCaption("99");
                okno.Etykieta(JakoKlasy<KlasaKontrolki::Etykieta>(k.nazwa))->SetVisible(true);
            }
    okno.TabSheet19->SetTabVisible(true);
    Form5->NPV1Click();
    okno.Tylkooptymalizacja1Click();
    okno.DokladnaClick();
    // A lumped price of a local boiler house disables the heating-mode choice and the cost groups.
    Kontrolka(okno, RadioGroup1)->SetItemIndex(1);
    okno.Lista(ComboBoxProdukcjaCiepla)->SetItemIndex(2);
    okno.ComboBoxProdukcjaCieplaChange();
    okno.SetCaption("ORVIK - projekt.opt");
    okno.StatusBar1->SetSimpleText("zapisano");
    ASSERT_FALSE(okno.Edyta(Edit17)->Enabled());
    ASSERT_FALSE(okno.Ramka(GroupBoxK)->Enabled());
    services.messages->takeShown();

    okno.Czyszczenie().WyczyscProjekt();

    EXPECT_EQ(Inne(ZPustymiWartosciami(swiezeGlowne), ZapiszStan(okno), Dozwolona), std::vector<std::string>{});
    EXPECT_EQ(Inne(swiezeOkno5, ZapiszStan(*Form5), DozwolonaOkna5), std::vector<std::string>{});
    EXPECT_EQ(Inne(swiezeOkno15, ZapiszStan(*Form15), DozwolonaOkna15), std::vector<std::string>{});
    // What the comparison covers, said plainly: the mode off with its inputs enabled, the
    // simplified method's groups, both cost groups, the totals as "0" and not "0,00".
    EXPECT_FALSE(okno.Tylkooptymalizacja1->Checked());
    EXPECT_TRUE(okno.Edyta(Edit17)->Enabled());
    EXPECT_TRUE(okno.Edyta(Edit293)->Enabled());
    EXPECT_TRUE(okno.Uproszczona->Checked());
    EXPECT_FALSE(okno.Ramka(GroupBox83)->Visible());
    EXPECT_FALSE(okno.Ramka(GroupBox84)->Visible());
    EXPECT_TRUE(okno.Ramka(GroupBox7)->Visible());
    EXPECT_TRUE(okno.Ramka(GroupBoxC)->Enabled());
    EXPECT_TRUE(okno.Ramka(GroupBoxK)->Enabled());
    EXPECT_EQ(okno.Edyta(Edit33)->Text(), "0");
    EXPECT_EQ(okno.Edyta(Edit58)->Text(), "0");
    EXPECT_EQ(okno.Edyta(Edit117)->Text(), "0");
    EXPECT_TRUE(Form5->SPBT1->Checked());
    EXPECT_FALSE(Kontrolka(*Form5, velu5::GroupBox16)->Visible());
    EXPECT_TRUE(services.messages->takeShown().empty());
}

// Whatever the windows hold, the reset ends as a freshly started program: seeded holdings of
// texts no handler can compute with (zero, negative zero, beyond any float, letters, fractions)
// typed into every field, cell and list of the three windows, a station of no heating day among them.
TEST_F(WyczyscProjektTest, AnyHoldingOfTheWindowsEndsAsAFreshlyStartedProgram)
{
    TForm1& okno = Okna();
    okno.Czyszczenie().WyczyscProjekt();
    const StanOkna swiezeGlowne = ZapiszStan(okno);
    const StanOkna swiezeOkno5 = ZapiszStan(*Form5);
    const StanOkna swiezeOkno15 = ZapiszStan(*Form15);
    services.messages->takeShown();

    static const char* const teksty[] = {"0", "-0", "00", "18", "20", "-20", "1E39", "-3,4E38", "4E38", "abc",
                                         "20,5", "2147483648", "", "1", "0,0001", "NaN"};
    std::mt19937 los(67);
    const auto tekst = [&los] { return std::string(teksty[los() % std::size(teksty)]); };
    for (int proba = 0; proba < 12; ++proba) {
        SCOPED_TRACE(proba);
        for (const TForm* forma : {static_cast<const TForm*>(&okno), static_cast<const TForm*>(Form5),
                                   static_cast<const TForm*>(Form15)})
            WpiszLosowo(*forma, tekst, los);
        // District heating over a station of no heating day, at another inside temperature: the
        // reset's "20" then divides the price by a degree-day sum of 0.
        Wpisz([&] { Kontrolka(okno, RadioGroup1)->SetItemIndex(0); });
        for (int m = 0; m < 12; ++m) {
            Wpisz([&] { okno.Siatka(StringGrid1)->SetCells(m, 0, "-1"); });
            Wpisz([&] { okno.Siatka(StringGrid1)->SetCells(m, 1, proba % 2 ? "0" : "-0"); });
        }
        Wpisz([&] { okno.Lista(ComboBox2)->SetText("Testowa"); });
        Wpisz([&] { okno.Lista(ComboBox1)->SetText("-20"); });
        for (NazwaEdycji taryfa : {Edit89, Edit90, Edit91, Edit92, Edit93}) Wpisz([&] { okno.Edyta(taryfa)->SetText("1"); });
        Wpisz([&] { okno.Edyta(Edit83)->SetText(proba % 3 ? "18" : "0"); });
        ASSERT_EQ(okno.Edyta(Edit96)->Text(), "");
        services.messages->takeShown();

        okno.Czyszczenie().WyczyscProjekt();

        EXPECT_EQ(Inne(swiezeGlowne, ZapiszStan(okno), Dozwolona), std::vector<std::string>{});
        EXPECT_EQ(Inne(swiezeOkno5, ZapiszStan(*Form5), DozwolonaOkna5), std::vector<std::string>{});
        EXPECT_EQ(Inne(swiezeOkno15, ZapiszStan(*Form15), DozwolonaOkna15), std::vector<std::string>{});
        services.messages->takeShown();
    }
}

TEST_F(WyczyscProjektTest, AWallAreaThatDoesNotConvertIsReportedAndTheResetCompletes)
{
    TForm1& okno = Okna();
    okno.Edyta(Edit17)->SetText("10");
    okno.Edyta(Edit19)->SetText("abc");
    services.messages->takeShown();

    okno.Czyszczenie().WyczyscProjekt();

    // Emptying the first area sums the rest, which meets "abc" before the reset empties it.
    EXPECT_FALSE(services.messages->takeShown().empty());
    EXPECT_EQ(okno.Edyta(Edit19)->Text(), "");
    EXPECT_EQ(okno.Edyta(Edit33)->Text(), "0");
    EXPECT_EQ(okno.Edyta(Edit293)->Text(), "110");
    EXPECT_EQ(okno.Caption(), "ORVIK");
}

TEST_F(WyczyscProjektTest, TheStationListKeepsItsEntriesAndOnlyTheChosenNameAndGridAreEmptied)
{
    TStacjaMeteo stacja;
    stacja.nazwa = "Testowa";
    stacja.temperatury.fill(-1.5f);
    stacja.dniOgrzewania.fill(30);
    KatalogStacji(katalog / "Temp.dta").dodaj(stacja);
    TForm1& okno = Okna();
    okno.Lista(ComboBox2)->SetItemIndex(0);
    okno.ComboBox2Change();
    ASSERT_EQ(okno.Lista(ComboBox2)->Items().Count(), 1);
    ASSERT_EQ(okno.Siatka(StringGrid1)->Cells(0, 1), "30");

    okno.Czyszczenie().WyczyscProjekt();

    EXPECT_EQ(okno.Lista(ComboBox2)->Items().Count(), 1);
    EXPECT_EQ(okno.Lista(ComboBox2)->Text(), "");
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(okno.Siatka(StringGrid1)->Cells(m, 0), "");
        EXPECT_EQ(okno.Siatka(StringGrid1)->Cells(m, 1), "");
    }
}

} // namespace
} // namespace orvik::test
