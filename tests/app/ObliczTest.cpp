// OBLICZ on a small building: what it computes and shows, the heat use of a local boiler house,
// the optimisation offer, and how a run that cannot finish leaves the result tabs.
//
// The building (simplified method): 1 flat, 4 occupants, 100 m², V 250 m³, tw 20 °C, tz -20 °C;
// a station of six months at 0 °C and 30 days (Sd 3600); wall 100 m² U 0,3; window row 1 (S)
// 10 m² U 2,0 TR 0,7; roof 100 m² U 0,2 under an attic at -10 °C; basement ceiling 100 m² U 0,4
// at 5 °C; a bathroom (50 m³/h) and a kitchen (70 m³/h); 200 m³ of rooms used over 12 h a day.
//   Qt = 0,36·30 + 0,36·20 + 0,36·20 + 0,252·40 = 10,8 + 7,2 + 7,2 + 10,1 (shown) = 35,3
//   Qv = 0,1368·120 = 16,4; Qs = 0,00216·0,7·10·350 = 5,3; Qi = (275 + 4·80)·0,01908 = 11,4
//   Qh = 35,3 + 16,4 - 0,9·(5,3 + 11,4) = 36,67, shown 36,7; E = 36,7 / 250 / 0,0036 = 40,78
#include "support/OknoTest.h"
#include "optim/okna/velu5.h"

#include "app/PolaFormy.h"
#include "app/ZakladkaOceny.h"
#include "app/velu1_poTermomodernizacji.h"
#include "calc/DaneObliczen.h"
#include "auxiliary/okna/helpWspKorWent.h"
#include "auxiliary/okna/velu10.h"
#include "optim/okna/CenaCieplaOptymalizacji.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/base/Errors.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <optional>

namespace orvik::test {

using namespace velu1;
namespace {

const std::string Sukces = "Wszystkie obliczenia zostały pomyślnie wykonane!";
const std::string PytanieOptymalizacja = "Czy chcesz przeprowadzić optymalizację przegród budynku?";
const std::string PytanieZuzycie = "Czy chcesz przyjąć obliczoną wartość zużycia ciepła [GJ/rok]?";
const std::string DzieleniePrzezZero =
    "Wystąpiło dzielenie przez zero - nie można przeprowadzić wszystkich obliczeń. Sprawdź dane.";

class ObliczTest : public OknoTest {
protected:
    // The ventilation-after window left with "DALEJ" as it stands; true when `forma` is that window.
    static bool DalejWOknieWentylacji(TForm& forma)
    {
        if (&forma != Form15) return false;
        Kontrolka(*Form15, velu15::BitBtn1)->UserClick();
        return true;
    }


    // The main window with the small building typed in, and the windows OBLICZ reaches, created as
    // the start-up creates them: "Yes" goes on from the optimisation window to the ventilation-after
    // window, which can open the air-exchange analysis and the coefficient help, and every run asks
    // the optimisation window whether the assessment page may show.
    TForm1& Okno()
    {
        TForm1& okno = UtworzOknoGlowne();
        UtworzOknaObliczenia(okno);
        okno.Show();
        WpiszMalyBudynek(okno);
        return okno;
    }

    static void Produkcja(TForm1& okno, int pozycja)
    {
        okno.Lista(ComboBoxProdukcjaCiepla)->SetItemIndex(pozycja);
        okno.ComboBoxProdukcjaCieplaChange();
    }

    // District heating at a tariff whose unit price is 45,56 zł/GJ.
    static void Cieplownia(TForm1& okno)
    {
        for (const auto& [nazwa, tekst] :
             {std::pair{Edit89, "3600"}, {Edit90, "0"}, {Edit91, "40"}, {Edit92, "0"}, {Edit93, "0"}})
            okno.Edyta(nazwa)->SetText(tekst);
    }

    // A gas-fired boiler house of the user's own costs: 1000 m³ of gas are 36,00 GJ, and a fuel
    // cost of 1800 zł makes 50,00 zł/GJ.
    static void Kotlownia(TForm1& okno)
    {
        Kontrolka(okno, RadioGroup1)->SetItemIndex(1);
        okno.Lista(ComboBox4)->SetItemIndex(0);
        okno.ComboBox4Change();
        okno.Edyta(Edit101)->SetText("1000");
        for (NazwaEdycji pole : {Edit103, Edit104, Edit105, Edit106, Edit99, Edit112}) okno.Edyta(pole)->SetText("0");
        okno.Edyta(Edit102)->SetText("1800");
    }

    // Runs OBLICZ answering its message boxes in turn (by default: no optimisation, then OK);
    // the texts of the boxes shown.
    std::vector<std::string> Oblicz(TForm1& okno, std::initializer_list<MsgResult> odpowiedzi = {MsgResult::No, MsgResult::Ok})
    {
        services.messages->takeShown();
        for (MsgResult odpowiedz : odpowiedzi) services.messages->queueAnswer(odpowiedz);
        okno.ObliczClick();
        return Teksty();
    }

    std::vector<std::string> Teksty()
    {
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) teksty.push_back(m.text);
        return teksty;
    }

    static std::vector<bool> Zakladki(const TForm1& okno)
    {
        return {okno.TabSheet2->TabVisible(), okno.TabSheet3->TabVisible(), okno.TabSheet4->TabVisible(),
                okno.TabSheet19->TabVisible()};
    }

    static std::string Tekst(const TForm1& okno, NazwaEdycji nazwa) { return okno.Edyta(nazwa)->Text(); }

    // The optimisation window OBLICZ shows; while it is modal, `wOknie` acts in it. With no action
    // the user closes it with its close box.
    static void OknoOptymalizacji(std::function<void(TForm5&)> wOknie = {})
    {
        Application->SetModalPump([wOknie](TForm& forma) {
            if (DalejWOknieWentylacji(forma)) return;
            if (wOknie) wOknie(*Form5);
            else forma.Close();
        });
    }

    // In the optimisation window: wall 1 and window row 1 ticked with their presets, then the command.
    static void OptymalizujScianeIOkno(TForm5& okno)
    {
        for (const TPrzegrodaDoOptymalizacji* s : {&PrzegrodyDoOptymalizacji()[0], &SlotOkna(1)}) {
            okno.PoleWyboru(s->poleWyboru)->SetChecked(true);
            Kontrolka(okno, s->przyciskStandardowy)->Click();
        }
        okno.PRZEPROWADOPTYMALIZACJ1Click();
    }

    static std::string Wybrany(const TForm1& okno, const TPrzegrodaDoOptymalizacji& s)
    {
        std::string tekst;
        for (int k = 0; k < 6; ++k) tekst += (k ? " | " : "") + Kontrolka(okno, s.wyniki.siatkaWybranego)->Cells(k, 0);
        return tekst;
    }
};

TEST_F(ObliczTest, AFullRunShowsEAndQAndEndsOnTheTopOfObliczenieE)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);  // gas-fired boiler house at 47 zł/GJ
    okno.TabSheet4->SetTabVisible(true);
    okno.Etykieta(Label673)->SetCaption("3,21");

    EXPECT_EQ(Oblicz(okno), (std::vector<std::string>{PytanieOptymalizacja, Sukces}));
    EXPECT_EQ(Tekst(okno, Edit84), "35,3");
    EXPECT_EQ(Tekst(okno, Edit116), "36,7");
    EXPECT_EQ(Tekst(okno, Edit97), "40,78");
    EXPECT_EQ(okno.Etykieta(Label78)->Caption(), "Wymagania prawne nie są spełnione!");
    EXPECT_EQ(Tekst(okno, Edit85), "3,8");
    EXPECT_EQ(okno.Etykieta(LabelRoczneKoszty)->Caption(), "1725");
    EXPECT_EQ(okno.Etykieta(LabelMiesieczneKoszty)->Caption(), "1,4");

    // Declining the optimisation hides its tab and marks the project as not assessed; the
    // assessment page shows only after a complete optimisation.
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(okno.Etykieta(Label673)->Caption(), "Ewz");
    EXPECT_FALSE(Kontrolka(okno, TabSheet22)->TabVisible());
    EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet2);
    EXPECT_EQ(okno.ActiveControl(), okno.Ramka(GroupBox8));
    EXPECT_EQ(Kontrolka(okno, ScrollBox3)->VertScrollPosition(), 0);
}

TEST_F(ObliczTest, YesShowsTheOptimisationWindowInPlaceOfTheMainWindowAndItsCloseBoxCancels)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    bool glowneUkryte = false;
    std::string etykietaU;
    bool polecenie = true;
    Application->SetModalPump([&](TForm& forma) {
        if (DalejWOknieWentylacji(forma)) return;
        ASSERT_EQ(&forma, Form5);
        glowneUkryte = !okno.Visible();
        etykietaU = Kontrolka(*Form5, velu5::Label526)->Caption();
        if (!polecenie) {
            forma.Close();
            return;
        }
        Form5->PoleWyboru(PrzegrodyDoOptymalizacji()[0].poleWyboru)->SetChecked(true);
        Form5->WstawParametryStandardowe(PrzegrodyDoOptymalizacji()[0]);
        Form5->PRZEPROWADOPTYMALIZACJ1Click();
    });

    EXPECT_EQ(Oblicz(okno, {MsgResult::Yes, MsgResult::Ok}), (std::vector<std::string>{PytanieOptymalizacja, Sukces}));
    EXPECT_TRUE(glowneUkryte);
    EXPECT_TRUE(okno.Visible());
    EXPECT_EQ(etykietaU, "U  = 0,3 W/(m^2*K)");
    EXPECT_TRUE(okno.TabSheet4->TabVisible());
    EXPECT_EQ(Form5->parametrySPBT[0].tw, 20); // the main window's design temperatures, by the preset
    EXPECT_EQ(Form5->parametrySPBT[0].tz, -20);

    // The close box: nothing gathered, OBLICZ goes on as after "No".
    polecenie = false;
    Form5->Pole(PrzegrodyDoOptymalizacji()[0].przegroda.tw)->SetText("18");
    okno.Etykieta(Label673)->SetCaption("3,21");
    EXPECT_EQ(Oblicz(okno, {MsgResult::Yes, MsgResult::Yes, MsgResult::Ok}),
              (std::vector<std::string>{PytanieZuzycie, PytanieOptymalizacja, Sukces}));
    EXPECT_TRUE(okno.Visible());
    EXPECT_FALSE(okno.TabSheet4->TabVisible());
    EXPECT_EQ(okno.Etykieta(Label673)->Caption(), "Ewz");
    EXPECT_EQ(Form5->parametrySPBT[0].tw, 20);
}

TEST_F(ObliczTest, TheAssessmentPageIsOfferedOnlyWhenEveryOfferedPartitionWasTicked)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    bool wszystkie = true;
    Application->SetModalPump([&](TForm& forma) {
        if (DalejWOknieWentylacji(forma)) return;
        // The building's wall, window row 1, roof and basement ceiling have their pages.
        for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
            const bool oferowana = Kontrolka(*Form5, slot.zakladka)->TabVisible();
            Form5->PoleWyboru(slot.poleWyboru)->SetChecked(oferowana && (wszystkie || slot.numer == 1));
            if (oferowana) Kontrolka(*Form5, slot.przyciskStandardowy)->Click();
        }
        Form5->PRZEPROWADOPTYMALIZACJ1Click();
    });
    Oblicz(okno, {MsgResult::Yes, MsgResult::Ok});
    EXPECT_TRUE(Kontrolka(okno, TabSheet22)->TabVisible());

    wszystkie = false; // only the wall ticked
    Oblicz(okno, {MsgResult::Yes, MsgResult::Yes, MsgResult::Ok});
    EXPECT_FALSE(Kontrolka(okno, TabSheet22)->TabVisible());
}

TEST_F(ObliczTest, ALumpedPriceWithNoHeatUseTakesQhAndPricesTheFuelAtTheHeatUseAsTheFieldReads)
{
    struct Przypadek {
        int pozycja;
        const char *paliwo, *cieplo, *kosztPaliwa, *cena;
    };
    const Przypadek przypadki[] = {
        // 36,7 / 0,036 = 1019,444 m³, which is 36,70 GJ again; 36,70 · 47 = 1724,9.
        {0, "1019,444", "36,70", "1725", "47,00"},
        // 36,7 / 42 = 0,874 t, which is 36,708 GJ, shown 36,71; 36,71 · 74 = 2716,54, not 36,7 · 74.
        {1, "0,874", "36,71", "2717", "74,01"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pozycja);
        TForm1& okno = Okno();
        Produkcja(okno, p.pozycja);
        ASSERT_EQ(Tekst(okno, Edit114), "");

        EXPECT_EQ(Oblicz(okno), (std::vector<std::string>{PytanieOptymalizacja, Sukces}));
        EXPECT_EQ(Tekst(okno, Edit101), p.paliwo);
        EXPECT_EQ(Tekst(okno, Edit114), p.cieplo);
        EXPECT_EQ(Tekst(okno, Edit102), p.kosztPaliwa);
        EXPECT_TRUE(okno.PoleWyboru(CheckBox1)->Checked());
        EXPECT_EQ(Tekst(okno, Edit111), p.cena);
        EXPECT_EQ(daneObliczen.zuzyciePaliwa, p.paliwo);
        EXPECT_EQ(daneObliczen.zuzycieCiepla, p.cieplo);
        EXPECT_EQ(daneObliczen.kosztKotlowni[0], p.kosztPaliwa);
        EXPECT_EQ(daneObliczen.kosztZmienny[0], 1);
        EXPECT_EQ(daneObliczen.kosztJednostkowyKotlownia, p.cena);
        Application->DestroyForms();
    }
}

TEST_F(ObliczTest, ATypedHeatUseIsReplacedOnlyAfterYes)
{
    TForm1& okno = Okno();
    Kotlownia(okno);

    EXPECT_EQ(Oblicz(okno, {MsgResult::No, MsgResult::No, MsgResult::Ok}),
              (std::vector<std::string>{PytanieZuzycie, PytanieOptymalizacja, Sukces}));
    EXPECT_EQ(Tekst(okno, Edit114), "36,00");
    EXPECT_EQ(daneObliczen.zuzycieCiepla, "36,00");
    // Qh 36,7 GJ at 50,00 zł/GJ.
    EXPECT_EQ(okno.Etykieta(LabelRoczneKoszty)->Caption(), "1835");
    EXPECT_EQ(Tekst(okno, Edit102), "1800");

    EXPECT_EQ(Oblicz(okno, {MsgResult::Yes, MsgResult::No, MsgResult::Ok}),
              (std::vector<std::string>{PytanieZuzycie, PytanieOptymalizacja, Sukces}));
    // 36,7 / 0,036 = 1019,444 m³ = 36,70 GJ; 1800 / 36,70 = 49,05 zł/GJ.
    EXPECT_EQ(Tekst(okno, Edit114), "36,70");
    EXPECT_EQ(daneObliczen.zuzycieCiepla, "36,70");
    EXPECT_EQ(daneObliczen.kosztJednostkowyKotlownia, "49,05");
    EXPECT_EQ(Tekst(okno, Edit102), "1800");  // the user's own fuel cost stays
}

TEST_F(ObliczTest, ASecondRunAtALumpedPriceRepricesTheFuelForTheNewHeatUse)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    Oblicz(okno);
    ASSERT_EQ(Tekst(okno, Edit102), "1725");

    // Wall U 0,5: Qt = 18,0 + 7,2 + 7,2 + 10,1 = 42,5; Qh = 42,5 + 16,4 - 15,03 = 43,87, shown 43,9.
    okno.Edyta(Edit18)->SetText("0,5");
    EXPECT_EQ(Oblicz(okno, {MsgResult::Yes, MsgResult::No, MsgResult::Ok}),
              (std::vector<std::string>{PytanieZuzycie, PytanieOptymalizacja, Sukces}));
    // 43,9 / 0,036 = 1219,444 m³ = 43,90 GJ; 43,90 · 47 = 2063,3.
    EXPECT_EQ(Tekst(okno, Edit114), "43,90");
    EXPECT_EQ(Tekst(okno, Edit102), "2063");
    EXPECT_EQ(daneObliczen.kosztKotlowni[0], "2063");
    EXPECT_EQ(Tekst(okno, Edit111), "46,99");
    EXPECT_EQ(okno.Etykieta(LabelRoczneKoszty)->Caption(), "2063");
}

TEST_F(ObliczTest, DistrictHeatingAsksNothingAboutTheHeatUse)
{
    TForm1& okno = Okno();
    Cieplownia(okno);
    okno.Edyta(Edit114)->SetText("12");
    ASSERT_EQ(Tekst(okno, Edit96), "45,56");

    EXPECT_EQ(Oblicz(okno), (std::vector<std::string>{PytanieOptymalizacja, Sukces}));
    EXPECT_EQ(Tekst(okno, Edit114), "12");
    // 36,7 · 45,56 = 1672,05; per month and m² 1,39.
    EXPECT_EQ(okno.Etykieta(LabelRoczneKoszty)->Caption(), "1672");
    EXPECT_EQ(okno.Etykieta(LabelMiesieczneKoszty)->Caption(), "1,4");
}

TEST_F(ObliczTest, AVeryHighUnitPriceIsPointedOutBeforeTheQuestion)
{
    TForm1& okno = Okno();
    Cieplownia(okno);
    okno.Edyta(Edit91)->SetText("400");  // 405,56 zł/GJ
    EXPECT_EQ(Oblicz(okno, {MsgResult::Ok, MsgResult::No, MsgResult::Ok}), (std::vector<std::string>{"Jednostkowa cena ciepła jest bardzo wysoka!",
                                                      PytanieOptymalizacja, Sukces}));
}

TEST_F(ObliczTest, NoUnitPriceForTheCostsIsAFailureThatHidesTheResults)
{
    TForm1& okno = Okno();
    Cieplownia(okno);
    okno.Edyta(Edit93)->SetText("");
    ASSERT_EQ(Tekst(okno, Edit96), "");
    okno.TabSheet4->SetTabVisible(true);

    // The message names the field the costs could not read, and the window points at it.
    EXPECT_EQ(Oblicz(okno, {MsgResult::Ok}),
              (std::vector<std::string>{"Proszę wypełnij pole \"Koszty produkcji ciepła - ciepłownia - Jednostkowa cena ciepła\"."}));
    EXPECT_EQ(okno.ActiveControl(), okno.Edyta(Edit96));
    EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet1);
    // E and Q were written, but no tab offers a run that did not finish.
    EXPECT_EQ(Tekst(okno, Edit97), "40,78");
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ObliczTest, CostDataThatFailTheCheckAreToldAndTheOptimisationIsNotOffered)
{
    TForm1& okno = Okno();
    Kotlownia(okno);
    okno.Edyta(Edit105)->SetText("abc");  // the sum reads "błąd", the unit price stays
    okno.Edyta(Edit111)->SetText("50,00");
    // An earlier run's optimisation and assessment.
    okno.TabSheet4->SetTabVisible(true);
    okno.TabSheet19->SetTabVisible(true);
    okno.Etykieta(Label673)->SetCaption("3,21");
    // With the optimisation tab shown, the assessment page asks the optimisation window which
    // partitions it offered: never opened, it shows every page and has none ticked.

    EXPECT_EQ(Oblicz(okno, {MsgResult::No, MsgResult::Ok, MsgResult::Ok, MsgResult::Ok}),
              (std::vector<std::string>{PytanieZuzycie, "Błąd - koszty produkcji ciepła - lokalna kotłownia!",
                                        "Błędnie określone koszty produkcji ciepła. Nie można przeprowadzić optymalizacji.",
                                        Sukces}));
    // The optimisation tab keeps what it showed; "Ocena budynku" is hidden by every run, and
    // marked as having none, so a project saved now does not reopen with the old one; its
    // assessment page follows the completeness check.
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(okno.Etykieta(Label673)->Caption(), "Ewz");
    EXPECT_FALSE(Kontrolka(okno, TabSheet22)->TabVisible());
}

// A run that optimised and assessed, then a cost item the heat-cost check cannot read (the unit
// price typed by hand): the earlier optimisation stays on view, its assessment does not, and the
// project is marked as having none.
TEST_F(ObliczTest, ACostCheckFailingAfterAnOptimisingRunKeepsTheOptimisationButNotTheAssessment)
{
    TForm1& okno = Okno();
    Kotlownia(okno);
    OknoOptymalizacji(OptymalizujScianeIOkno);
    EXPECT_EQ(Oblicz(okno, {MsgResult::No, MsgResult::Yes, MsgResult::Ok}),
              (std::vector<std::string>{PytanieZuzycie, PytanieOptymalizacja, Sukces}));
    ASSERT_EQ(Zakladki(okno), (std::vector<bool>{true, true, true, true}));
    ASSERT_NE(okno.Etykieta(Label673)->Caption(), "Ewz");
    const std::string sciana = Wybrany(okno, PrzegrodyDoOptymalizacji()[0]);

    okno.Edyta(Edit105)->SetText("abc");
    okno.Edyta(Edit111)->SetText("50,00");
    EXPECT_EQ(Oblicz(okno, {MsgResult::No, MsgResult::Ok, MsgResult::Ok, MsgResult::Ok}),
              (std::vector<std::string>{PytanieZuzycie, "Błąd - koszty produkcji ciepła - lokalna kotłownia!",
                                        "Błędnie określone koszty produkcji ciepła. Nie można przeprowadzić optymalizacji.",
                                        Sukces}));
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(Kontrolka(okno, PrzegrodyDoOptymalizacji()[0].wyniki.zakladka)->TabVisible());
    EXPECT_EQ(Wybrany(okno, PrzegrodyDoOptymalizacji()[0]), sciana);
    EXPECT_EQ(okno.Etykieta(Label673)->Caption(), "Ewz");
}

// Two boiler-house cost items whose sum is beyond any float leave the annual costs with no number:
// either mode refuses the item that took the sum there, by its name and before anything is
// computed. District heating reads none of them and goes on.
TEST_F(ObliczTest, ABoilerCostSumBeyondAnyFloatIsRefusedByItsItemInEitherMode)
{
    for (const bool tylkoOptymalizacja : {false, true}) {
        for (const bool kotlownia : {true, false}) {
            SCOPED_TRACE(std::string(tylkoOptymalizacja ? "optimisation only, " : "full, ") +
                         (kotlownia ? "boiler house" : "district heating"));
            TForm1& okno = Okno();
            if (tylkoOptymalizacja) okno.Tylkooptymalizacja1Click();
            Kotlownia(okno);
            if (!kotlownia) {
                Cieplownia(okno);
                Kontrolka(okno, RadioGroup1)->SetItemIndex(0);
            }
            okno.Edyta(Edit106)->SetText("3E38");
            okno.Edyta(Edit99)->SetText("3E38");
            ASSERT_EQ(Tekst(okno, Edit113), "");
            okno.PageControl1->SetActivePage(okno.TabSheet0);
            daneObliczen = {};
            if (kotlownia) {
                EXPECT_EQ(Oblicz(okno, {MsgResult::Ok}),
                          (std::vector<std::string>{
                              "Wartość podana w polu \"Koszty produkcji ciepła - lokalna kotłownia - Amortyzacja\" jest błędna."}));
                EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet1);
                EXPECT_EQ(okno.ActiveControl(), okno.Edyta(Edit99));
                EXPECT_EQ(daneObliczen.kubaturaOgrzewana, "");
            } else {
                if (tylkoOptymalizacja) OknoOptymalizacji();
                const auto teksty = tylkoOptymalizacja ? Oblicz(okno, {}) : Oblicz(okno);
                const std::vector<std::string> oczekiwane =
                    tylkoOptymalizacja ? std::vector<std::string>{} : std::vector<std::string>{PytanieOptymalizacja, Sukces};
                EXPECT_EQ(teksty, oczekiwane);
                EXPECT_EQ(daneObliczen.kubaturaOgrzewana, "250");
            }
            Application->DestroyForms();
        }
    }
}

// E is divided by the heated volume: a volume of zero is refused by name before anything is
// computed, and the results of an earlier run are hidden with it.
TEST_F(ObliczTest, AZeroHeatedVolumeIsRefusedByNameAndHidesTheFourResultTabs)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    okno.Edyta(Edit16)->SetText("0");
    for (TTabSheet* t : {okno.TabSheet2, okno.TabSheet3, okno.TabSheet4, okno.TabSheet19}) t->SetTabVisible(true);
    okno.Etykieta(Label673)->SetCaption("3,21");
    daneObliczen = {};

    services.messages->takeShown();
    okno.ObliczClick();
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Błędne dane");
    EXPECT_EQ(shown[0].text, "Wartość podana w polu \"Kubatura ogrzewana\" jest błędna.");
    EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(okno.Etykieta(Label673)->Caption(), "Ewz");
    EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet1);
    EXPECT_EQ(okno.ActiveControl(), okno.Edyta(Edit16));
    EXPECT_EQ(daneObliczen.kubaturaOgrzewana, "");
}

// A value no building has, after a run that succeeded: refused by the field's name, nothing
// computed, no success, and the earlier results no longer shown as if they were current.
TEST_F(ObliczTest, AnAbsurdValueAfterASuccessfulRunHidesTheEarlierResults)
{
    const struct {
        NazwaEdycji pole;
        const char* tekst;
        const char* nazwa;
    } przypadki[] = {
        {Edit18, "2147483648", "Współczynnik U - ściany zewnętrzne - 1"},
        {Edit74, "3,4E38", "Wymiana powietrza - łazienki z WC"},
        {Edit86, "3,4E38", "Liczba wymian - pomieszczenia"},
        {Edit17, "-2,4", "Pole powierzchni - ściany zewnętrzne - 1"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TForm1& okno = Okno();
        Produkcja(okno, 0);
        Oblicz(okno, {MsgResult::No, MsgResult::Ok});
        ASSERT_EQ(Zakladki(okno), (std::vector<bool>{true, true, false, false}));
        const std::string e = Tekst(okno, Edit97);
        okno.Edyta(p.pole)->SetText(p.tekst);

        EXPECT_EQ(Oblicz(okno, {MsgResult::Ok}),
                  (std::vector<std::string>{"Wartość podana w polu \"" + std::string(p.nazwa) + "\" jest błędna."}));
        EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet1);
        EXPECT_EQ(okno.ActiveControl(), okno.Edyta(p.pole));
        EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
        EXPECT_EQ(Tekst(okno, Edit97), e);
        Application->DestroyForms();
    }
}

// The largest buildings and the harshest conditions of real projects pass every check OBLICZ
// makes and are computed; just beyond what any building has is still refused by the field's name.
TEST_F(ObliczTest, TheLargestRealCasesAreComputedAndWhatNoBuildingHasIsRefused)
{
    const struct {
        const char* opis;
        std::vector<std::pair<NazwaEdycji, const char*>> pola;
        const char* zewnetrzna;
        const char* odrzucone; // the field named in the refusal; none: computed
    } przypadki[] = {
        {"a hall of 13 000 000 m³ ventilated once an hour",
         {{Edit15, "1300000"}, {Edit16, "13000000"}, {Edit86, "1"}, {Edit87, "13000000"}}, "-20", nullptr},
        {"2 000 000 m³ changed six times an hour",
         {{Edit15, "200000"}, {Edit16, "2000000"}, {Edit86, "6"}, {Edit87, "2000000"}}, "-20", nullptr},
        {"single glazing", {{Edit35, "5,8"}}, "-20", nullptr},
        {"a design outside temperature of -32 °C", {}, "-32", nullptr},
        {"a room's air stream beyond ten changes of any volume", {{Edit74, "1,1E9"}}, "-20",
         "Wymiana powietrza - łazienki z WC"},
        {"a wall's U of 2147483648", {{Edit18, "2147483648"}}, "-20", "Współczynnik U - ściany zewnętrzne - 1"},
        {"a design outside temperature of -61 °C", {}, "-61", "Obliczeniowa temperatura ZEWNĘTRZNA"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TForm1& okno = Okno();
        Produkcja(okno, 0);
        for (const auto& [pole, tekst] : p.pola) okno.Edyta(pole)->SetText(tekst);
        okno.Lista(ComboBox1)->SetText(p.zewnetrzna);
        if (p.odrzucone) {
            EXPECT_EQ(Oblicz(okno, {MsgResult::Ok}),
                      (std::vector<std::string>{"Wartość podana w polu \"" + std::string(p.odrzucone) + "\" jest błędna."}));
            EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
        } else {
            EXPECT_EQ(Oblicz(okno), (std::vector<std::string>{PytanieOptymalizacja, Sukces}));
            EXPECT_EQ(Zakladki(okno), (std::vector<bool>{true, true, false, false}));
        }
        Application->DestroyForms();
    }
}

TEST_F(ObliczTest, BadInputStopsOnTheValidatorsFieldBeforeAnythingIsComputed)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    okno.PageControl1->SetActivePage(okno.TabSheet0);
    okno.Edyta(Edit83)->SetText("20,5");
    daneObliczen = {};

    EXPECT_EQ(Oblicz(okno, {MsgResult::Ok}), (std::vector<std::string>{
                                "Wartość podana w polu \"Obliczeniowa temperatura WEWNĘTRZNA\" jest błędna."}));
    EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet1);
    EXPECT_EQ(okno.ActiveControl(), okno.Edyta(Edit83));
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(daneObliczen.kubaturaOgrzewana, "");
}

TEST_F(ObliczTest, EveryRunForgetsTheHeatPowerGivenBefore)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    mocCieplnaBudynku = 120;
    Oblicz(okno);
    EXPECT_EQ(mocCieplnaBudynku, 0.0f);

    mocCieplnaBudynku = 120;
    okno.Tylkooptymalizacja1Click();
    Produkcja(okno, 8);
    Cieplownia(okno);
    OknoOptymalizacji();
    Oblicz(okno, {});
    EXPECT_EQ(mocCieplnaBudynku, 0.0f);
}

// The optimisation-only mode computes no E or Q: the results of an earlier full run are hidden,
// not left standing as current.
TEST_F(ObliczTest, OptimisationOnlyHidesTheResultsOfAnEarlierFullRun)
{
    TForm1& okno = Okno();
    Cieplownia(okno);
    Oblicz(okno, {MsgResult::No, MsgResult::Ok});
    ASSERT_EQ(Zakladki(okno), (std::vector<bool>{true, true, false, false}));
    okno.Tylkooptymalizacja1Click();
    okno.Etykieta(Label673)->SetCaption("3,21");
    OknoOptymalizacji();
    Oblicz(okno, {});
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(okno.Etykieta(Label673)->Caption(), "Ewz");
}

TEST_F(ObliczTest, OptimisationOnlyRefusesALumpedBoilerPriceAndComputesNeitherENorQ)
{
    struct Przypadek {
        int pozycja;
        int sposob;  // the heating mode set afterwards
        bool odmowa;
    };
    const Przypadek przypadki[] = {{0, 1, true}, {6, 1, true}, {3, 0, true}, {7, 0, false}, {8, 0, false}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pozycja);
        TForm1& okno = Okno();
        okno.Tylkooptymalizacja1Click();
        Produkcja(okno, p.pozycja);
        if (p.pozycja == 8) Cieplownia(okno);
        Kontrolka(okno, RadioGroup1)->SetItemIndex(p.sposob);
        okno.PageControl1->SetActivePage(okno.TabSheet0);
        okno.Edyta(Edit17)->SetText("");
        daneObliczen = {};
        if (!p.odmowa) OknoOptymalizacji();

        const auto teksty = p.odmowa ? Oblicz(okno, {MsgResult::Ok}) : Oblicz(okno, {});
        EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet1);
        EXPECT_EQ(Tekst(okno, Edit97), "");
        EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
        if (p.odmowa) {
            const std::vector<std::string> odmowa = {
                "W trybie \"Tylko optymalizacja\" nie można korzystać ze scalonej ceny produkcji ciepła z kotłowni lokalnej."};
            EXPECT_EQ(teksty, odmowa);
            EXPECT_EQ(Tekst(okno, Edit17), "");
            EXPECT_EQ(daneObliczen.kubaturaOgrzewana, "");
        } else {
            // The partitions' check has filled the empty area; the snapshot is taken. The window
            // was closed with its close box: nothing optimised, no success.
            EXPECT_TRUE(teksty.empty());
            EXPECT_EQ(Tekst(okno, Edit17), "1");
            EXPECT_EQ(daneObliczen.scianaZewnPole[0], "1");
        }
        Application->DestroyForms();
    }
}

// Wall 1 (U 0,3) and window row 1 "S" (U 2,0) with their presets, on the gas-fired boiler house at
// 47 zł/GJ: Om 0 (no fixed cost item), Oz = 1725 / 36,70 = 47,0027 zł/GJ, Sd 3600, so
//   Z = 1,2·10⁻⁵ · 7,2 · 3600 · 47,0027 = 14,6197.
// Wall 1 (λ 0,031, 170 + 4·i zł): the SPBT falls to 17 cm, where ΔR 0,17/0,031 = 5,48, U1
// 1/(5,48 + 3,3333) = 0,11, ΔU 0,19 and 214 / (0,19 · 14,6197) = 77,04; 18 and 19 cm show ΔU 0,19
// too at higher prices. 0,11 meets the walls' 0,25.
// Window row 1 (a0 3, l0 3,5, variants U 1,9/1,7/1,5/1,3 at a 0,3 for 499/533/551/569 zł, tw 20,
// tz -20): S53 = 180 · 20^(5/3) = 26525; ΔQinf = 26525 · (3 · 3,5 − 3,5 · 0,3) · 1,43·10⁻⁶ = 0,36;
// Oe = Oz. SPBT = price / (0,36 · 47,0027 + (2,0 − U) · 14,6197): 27,14, 25,02, 22,74 and 20,95,
// so U 1,3 (within 1,9: no warning).
TEST_F(ObliczTest, YesOptimisesWhatTheWindowsCommandGatheredBeforeTheRunEnds)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    OknoOptymalizacji(OptymalizujScianeIOkno);

    EXPECT_EQ(Oblicz(okno, {MsgResult::Yes, MsgResult::Ok}), (std::vector<std::string>{PytanieOptymalizacja, Sukces}));
    EXPECT_TRUE(okno.TabSheet4->TabVisible());
    for (const char* strona : {"TabSheet5", "TabSheet29", "TabSheet13", "TabSheet6"})
        EXPECT_TRUE(PoNazwie<TTabSheet>(okno, strona)->TabVisible()) << strona;
    for (const char* strona : {"TabSheet30", "TabSheet7", "TabSheet14", "TabSheet16"})
        EXPECT_FALSE(PoNazwie<TTabSheet>(okno, strona)->TabVisible()) << strona;
    const TPrzegrodaDoOptymalizacji& sciana = PrzegrodyDoOptymalizacji()[0];
    EXPECT_EQ(Wybrany(okno, sciana), "17 | 5,48 | 0,11 | 0,19 | 214 | 77,04");
    EXPECT_EQ(Kontrolka(okno, sciana.wyniki.siatkaWariantow)->Row(), 11);
    EXPECT_EQ(Wybrany(okno, SlotOkna(1)), "0,30 | 2,70 | 0,36 | 1,30 | 569 | 20,95");
    EXPECT_EQ(Kontrolka(okno, SlotOkna(1).wyniki.siatkaWariantow)->Cells(5, 0), "27,14");
}

// A U before of 0,004: every ΔU shows 0,00 and the payback divides by zero; OBLICZ says so and
// hides its results.
TEST_F(ObliczTest, ADivisionByZeroInTheOptimisationEndsOblicz)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    okno.Edyta(Edit18)->SetText("0,004");
    OknoOptymalizacji(OptymalizujScianeIOkno);

    EXPECT_EQ(Oblicz(okno, {MsgResult::Yes, MsgResult::Ok}),
              (std::vector<std::string>{PytanieOptymalizacja, DzieleniePrzezZero}));
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
}

// District heating at a power charge of 3600 zł/(MW·month) and 40 zł/GJ, the heat power not known
// in this mode: the user gives 10 kW. Om = 3600, Z = 1,2·10⁻⁵ · (40 · 3600 + 7,2 · 3600 · 40) =
// 14,1696; wall 1 again takes 17 cm: 214 / (0,19 · 14,1696) = 79,49.
TEST_F(ObliczTest, OptimisationOnlyOptimisesAfterTheWindowAndEndsOnItsTab)
{
    TForm1& okno = Okno();
    okno.Tylkooptymalizacja1Click();
    Produkcja(okno, 8);
    Cieplownia(okno);
    OknoOptymalizacji(OptymalizujScianeIOkno);
    services.input->queueAnswer("10");

    EXPECT_EQ(Oblicz(okno, {MsgResult::Ok}), std::vector<std::string>{"Optymalizacja została pomyślnie przeprowadzona!"});
    EXPECT_EQ(okno.PageControl1->ActivePage(), okno.TabSheet4);
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(Wybrany(okno, PrzegrodyDoOptymalizacji()[0]), "17 | 5,48 | 0,11 | 0,19 | 214 | 79,49");
    EXPECT_EQ(mocCieplnaBudynku, 0.0f);

    // The close box: nothing is optimised and the tab goes.
    Application->SetModalPump([](TForm& forma) { forma.Close(); });
    EXPECT_EQ(Oblicz(okno, {}), std::vector<std::string>{});
    EXPECT_EQ(Zakladki(okno), (std::vector<bool>{false, false, false, false}));
}

// With no heat power given the subscription cannot be spread over it: a division by zero that
// ends the run.
TEST_F(ObliczTest, OptimisationOnlyWithNoHeatPowerGivenIsADivisionByZero)
{
    TForm1& okno = Okno();
    okno.Tylkooptymalizacja1Click();
    Produkcja(okno, 8);
    Cieplownia(okno);
    okno.Edyta(Edit90)->SetText("100");
    OknoOptymalizacji(OptymalizujScianeIOkno);

    EXPECT_EQ(Oblicz(okno, {MsgResult::Ok, MsgResult::Ok}),
              (std::vector<std::string>{"Bez mocy cieplnej nie można przeprowadzić optymalizacji!", DzieleniePrzezZero}));
    EXPECT_FALSE(okno.TabSheet4->TabVisible());
    EXPECT_EQ(mocCieplnaBudynku, 0.0f);

    // With no subscription either it is 0/0, an invalid operation for the default handler; the
    // pages are hidden as well.
    okno.Edyta(Edit90)->SetText("0");
    services.messages->queueAnswer(MsgResult::Ok);
    EXPECT_THROW(okno.ObliczClick(), EInvalidOp);
    EXPECT_FALSE(okno.TabSheet4->TabVisible());
    EXPECT_EQ(mocCieplnaBudynku, 0.0f);
}

// Without a design load every optimised partition needs the heat power: wall 1, window row 1 and
// roof 1 ticked, the power is asked for by the first and kept for the others, for this run only.
// A run whose answer is not a number ends as a division by zero (subscription 100 zł/month over
// 0 kW) and takes the optimisation tab with it.
TEST_F(ObliczTest, OptimisationOnlyAsksForTheHeatPowerOnceARunWhateverTheSlots)
{
    TForm1& okno = Okno();
    okno.Tylkooptymalizacja1Click();
    Produkcja(okno, 8);
    Cieplownia(okno);
    okno.Edyta(Edit90)->SetText("100");
    ASSERT_EQ(Tekst(okno, Edit85), "");
    const std::vector<const TPrzegrodaDoOptymalizacji*> sloty{&PrzegrodyDoOptymalizacji()[0], &SlotOkna(1),
                                                              &PrzegrodyDoOptymalizacji()[40]};
    ASSERT_STREQ(TekstNazwy(sloty[2]->wyniki.zakladka), "TabSheet24"); // roof 1
    OknoOptymalizacji([&](TForm5& okno5) {
        for (const TPrzegrodaDoOptymalizacji* s : sloty) {
            okno5.PoleWyboru(s->poleWyboru)->SetChecked(true);
            Kontrolka(okno5, s->przyciskStandardowy)->Click();
        }
        okno5.PRZEPROWADOPTYMALIZACJ1Click();
    });
    const std::string Moc = "Wprowadź moc cieplną budynku [kW]:";

    services.input->queueAnswer("abc");
    EXPECT_EQ(Oblicz(okno, {MsgResult::Ok, MsgResult::Ok}),
              (std::vector<std::string>{"Bez mocy cieplnej nie można przeprowadzić optymalizacji!", DzieleniePrzezZero}));
    EXPECT_EQ(services.input->asked(), std::vector<std::string>{Moc});
    EXPECT_FALSE(okno.TabSheet4->TabVisible());

    for (int przebieg = 2; przebieg <= 3; ++przebieg) {
        SCOPED_TRACE(przebieg);
        services.input->queueAnswer("10");
        EXPECT_EQ(Oblicz(okno, {MsgResult::Ok}), std::vector<std::string>{"Optymalizacja została pomyślnie przeprowadzona!"});
        EXPECT_EQ(services.input->asked(), std::vector<std::string>(static_cast<std::size_t>(przebieg), Moc));
        EXPECT_TRUE(okno.TabSheet4->TabVisible());
        for (const TPrzegrodaDoOptymalizacji* s : sloty)
            EXPECT_TRUE(Kontrolka(okno, s->wyniki.zakladka)->TabVisible()) << TekstNazwy(s->wyniki.zakladka);
        EXPECT_EQ(mocCieplnaBudynku, 0.0f);
    }
}

// After the optimisation (none has run here: every U is the entered one) the ventilation-after
// window stands in for the main window, and "Ocena budynku" compares the building with itself but
// for the ventilation typed there: 200 m³ used over 12 h a day as before.
//   E after: Qt 10,8 + 7,2 + 7,2 + 10,08 = 35,28 (unrounded); V̇ 1·50 + 1·70 = 120, Qv 16,416;
//   Qs 5,292; Qi 595·0,01908 = 11,3526; Qh = 51,696 − 0,9·16,6446 = 36,716, shown 36,7;
//   E = 36,716 / 250 / 0,0036 = 40,80; per m² 36,716 / 100 / 0,0036 = 101,99
//   Q after: 1,2 + 0,72 + 0,76 + 0,6 + (0,34·40·200 − 9·250) / 1000 = 3,75 against 3,8: p = 98,7
TEST_F(ObliczTest, AfterModernisationTheVentilationWindowStandsInForTheMainWindow)
{
    TForm1& okno = Okno();
    for (const TabelaFormy* tabela : {&TabelaPorownaniaE(), &TabelaPorownaniaQ(), &TabelaOcenyEnergetycznej()})
        EXPECT_TRUE(SprawdzFormularz(okno, *tabela).empty());
    for (auto werdykt : {velu1::Label687, velu1::Label688, velu1::Label689, velu1::Label690, velu1::Label691})
        EXPECT_FALSE(okno.Etykieta(werdykt)->Visible()) << TekstNazwy(werdykt);
    EXPECT_EQ(okno.Etykieta(velu1::Label686)->Caption(), "100");
    Produkcja(okno, 0);
    Oblicz(okno);

    bool glowneUkryte = false;
    bool analizaWysyla = false, ukryteNadAnaliza = false;
    std::string przed, zmiana;
    Application->SetModalPump([&](TForm& forma) {
        if (&forma == Form10) {
            // "Oblicz V": the analysis opens with its send button, this window hidden under it.
            analizaWysyla = Kontrolka(*Form10, velu10::BitBtn9)->Visible();
            ukryteNadAnaliza = !Form15->Visible();
            forma.Close();
            return;
        }
        ASSERT_EQ(&forma, Form15);
        Kontrolka(*Form15, velu15::BitBtn18)->UserClick();
        glowneUkryte = !okno.Visible();
        przed = Kontrolka(*Form15, velu15::Label2)->Caption();
        zmiana = Kontrolka(*Form15, velu15::Label4)->Caption();
        Kontrolka(*Form15, velu15::Edit82)->SetText("200");
        Kontrolka(*Form15, velu15::BitBtn1)->UserClick();
    });
    okno.Ocena().PoTermomodernizacji();

    EXPECT_TRUE(glowneUkryte);
    EXPECT_TRUE(analizaWysyla);
    EXPECT_TRUE(ukryteNadAnaliza);
    EXPECT_TRUE(okno.Visible());
    EXPECT_EQ(przed, "120");
    EXPECT_EQ(zmiana, "0");
    EXPECT_TRUE(okno.TabSheet19->TabVisible());
    EXPECT_EQ(Tekst(okno, Edit129), "36,7");
    EXPECT_EQ(Tekst(okno, Edit134), "0");
    EXPECT_EQ(Tekst(okno, Edit136), "40,80");
    EXPECT_EQ(okno.Etykieta(velu1::Label673)->Caption(), "40,80");
    EXPECT_EQ(okno.Etykieta(velu1::Label675)->Caption(), "101,99");
    EXPECT_EQ(okno.Etykieta(velu1::Label682)->Caption(), "3,8");
    EXPECT_EQ(okno.Etykieta(velu1::Label686)->Caption(), "99");
    EXPECT_TRUE(okno.Etykieta(velu1::Label687)->Visible());
    EXPECT_EQ(Kontrolka(*Form15, velu15::Edit81)->Text(), "0") << "closing turned the empty volume into 0";
    // Nothing was optimised: the assessment page is not offered.
    EXPECT_FALSE(okno.Ocena().SprawdzKompletnoscOptymalizacji());
}

// The ventilation-after window opened by OBLICZ reaches its own helpers: the coefficient help
// knows it was called from here, and the air-exchange analysis sends into this window, not into
// the main window (its summary page opened on an analysis of no rooms sends a total of 0,0).
TEST_F(ObliczTest, TheVentilationAfterWindowsHelpAndAnalysisServeThatWindow)
{
    TForm1& okno = Okno();
    Produkcja(okno, 0);
    okno.DokladnaClick();
    for (NazwaEdycji pole : {Edit277, Edit294, Edit278}) okno.Edyta(pole)->SetText("1");
    Oblicz(okno);
    wywolujacyPomoc = 1;

    std::vector<std::string> pomoc;
    auto zapiszPomoc = [&] { pomoc.push_back(std::to_string(wywolujacyPomoc) + (Form40->Visible() ? " widoczna" : " ukryta")); };
    std::string wyslane;
    Application->SetModalPump([&](TForm& forma) {
        if (&forma == Form10) {
            Kontrolka(*Form10, velu10::TabSheet4)->SetTabVisible(true);
            Kontrolka(*Form10, velu10::PageControl1)->SetActivePage(Kontrolka(*Form10, velu10::TabSheet4));
            Kontrolka(*Form10, velu10::BitBtn9)->UserClick();
            forma.Close();
            return;
        }
        ASSERT_EQ(&forma, Form15);
        for (auto pole : {velu15::EditCr, velu15::EditCm, velu15::EditCw}) {
            Kontrolka(*Form15, pole)->SetFocus();
            zapiszPomoc();
            Kontrolka(*Form15, pole)->SetText("1");
        }
        Kontrolka(*Form15, velu15::BitBtn18)->UserClick();
        wyslane = Kontrolka(*Form15, velu15::Edit73)->Text() + " " + Kontrolka(*Form15, velu15::Edit87)->Text() + " " +
                  Kontrolka(*Form15, velu15::Edit117)->Text();
        Kontrolka(*Form15, velu15::BitBtn1)->UserClick();
    });
    okno.Ocena().PoTermomodernizacji();

    EXPECT_EQ(pomoc, (std::vector<std::string>{"15 widoczna", "15 widoczna", "15 ukryta"}));
    EXPECT_EQ(wyslane, "0 0,0 0");
    EXPECT_EQ(Tekst(okno, Edit73), "1");
    EXPECT_EQ(Tekst(okno, Edit117), "120");
    EXPECT_TRUE(okno.TabSheet19->TabVisible());
    EXPECT_EQ(Tekst(okno, Edit127), "0,0") << "the comparison takes the stream the analysis sent";
}

// Every text a control of the window shows, by control name: no field may show "INF" or "NAN".
std::vector<std::string> TekstyNieliczbowe(const TForm1& okno)
{
    std::vector<std::string> zle;
    auto sprawdz = [&zle](const std::string& nazwa, const std::string& tekst) {
        if (tekst.find("INF") != std::string::npos || tekst.find("NAN") != std::string::npos) zle.push_back(nazwa + "=" + tekst);
    };
    auto nazwy = [](const char* rodzaj, int ile) {
        std::vector<std::string> n;
        for (int i = 1; i <= ile; ++i) n.push_back(rodzaj + std::to_string(i));
        return n;
    };
    for (const std::string& n : nazwy("Edit", 294))
        if (auto* e = dynamic_cast<TEdit*>(okno.FindComponent(n))) sprawdz(n, e->Text());
    for (const std::string& n : nazwy("ComboBox", 35))
        if (auto* c = dynamic_cast<TComboBox*>(okno.FindComponent(n))) sprawdz(n, c->Text());
    std::vector<std::string> etykiety = nazwy("Label", 700);
    etykiety.insert(etykiety.end(), {"LabelRoczneKoszty", "LabelMiesieczneKoszty"});
    for (const std::string& n : etykiety)
        if (auto* l = dynamic_cast<TLabel*>(okno.FindComponent(n))) sprawdz(n, l->Caption());
    for (const char* n : {"StringGrid1", "SG2", "SG3", "SG4"})
        if (auto* g = dynamic_cast<TStringGrid*>(okno.FindComponent(n)))
            for (int c = 0; c < g->ColCount(); ++c)
                for (int r = 0; r < g->RowCount(); ++r) sprawdz(n, g->Cells(c, r));
    return zle;
}

// What a hostile user may type, through the real window: each input ends in a message that says
// what is wrong, on the field to mend where there is one, and never in a field showing "INF".
TEST_F(ObliczTest, HostileInputsEndInAMessageTheUserCanActOn)
{
    auto zlaWartosc = [](const std::string& nazwa) { return "Wartość podana w polu \"" + nazwa + "\" jest błędna."; };
    struct Przypadek {
        const char* opis;
        std::function<void(TForm1&)> wpisz;
        std::vector<std::string> komunikaty;
        std::optional<NazwaPola> pole;  // the control the window points at afterwards; none: not checked
        std::vector<bool> zakladki;
    };
    // District heating at the user's own tariffs, none typed yet: the defaults of a new project.
    auto WlasneKosztyCieplowni = [](TForm1& okno) {
        Produkcja(okno, 8);
        Kontrolka(okno, RadioGroup1)->SetItemIndex(0);
    };
    auto pole = [](NazwaEdycji nazwa, std::string tekst) {
        return [nazwa, tekst](TForm1& okno) { okno.Edyta(nazwa)->SetText(tekst); };
    };
    const std::vector<bool> ukryte{false, false, false, false}, wyniki{true, true, false, false};
    const std::vector<Przypadek> przypadki = {
        {"letters in an area", pole(Edit17, "abc"), {zlaWartosc("Pole powierzchni - ściany zewnętrzne - 1")},
         Edit17, ukryte},
        {"blanks before an area", pole(Edit17, std::string(48, ' ') + "100"), {PytanieOptymalizacja, Sukces},
         std::nullopt, wyniki},
        {"a number text longer than its field", pole(Edit17, "100," + std::string(47, '0')),
         {zlaWartosc("Pole powierzchni - ściany zewnętrzne - 1")}, Edit17, ukryte},
        {"an area beyond any float", pole(Edit17, "1e308"), {zlaWartosc("Pole powierzchni - ściany zewnętrzne - 1")},
         Edit17, ukryte},
        {"a U value beyond any float", pole(Edit18, "1e308"), {zlaWartosc("Współczynnik U - ściany zewnętrzne - 1")},
         Edit18, ukryte},
        {"a U value of 2147483648", pole(Edit18, "2147483648"),
         {zlaWartosc("Współczynnik U - ściany zewnętrzne - 1")}, Edit18, ukryte},
        {"an air volume beyond any float", pole(Edit82, "1e308"),
         {zlaWartosc("Wymiana powietrza w pomieszczeniach użytkowanych POWYŻEJ 12 h/dobę")}, Edit82, ukryte},
        {"a ventilation rate of 3,4E38", pole(Edit74, "3,4E38"), {zlaWartosc("Wymiana powietrza - łazienki z WC")},
         Edit74, ukryte},
        {"a heated volume of 1e-320", pole(Edit16, "1e-320"), {zlaWartosc("Kubatura ogrzewana")}, Edit16, ukryte},
        {"a heated area of 0", pole(Edit15, "0"), {zlaWartosc("Powierzchnia ogrzewana budynku")}, Edit15, ukryte},
        {"a TR above 1", pole(Edit36, "1,5"), {zlaWartosc("Współczynnik TR - okna i drzwi - S")}, Edit36, ukryte},
        {"an inside temperature of 2147483647", pole(Edit83, "2147483647"),
         {zlaWartosc("Obliczeniowa temperatura WEWNĘTRZNA")}, Edit83, ukryte},
        {"a count of 99999999 flats", pole(Edit13, "99999999"), {zlaWartosc("Liczba mieszkań w budynku")}, Edit13,
         ukryte},
        {"a negative area", pole(Edit17, "-100"), {zlaWartosc("Pole powierzchni - ściany zewnętrzne - 1")}, Edit17,
         ukryte},
        {"a negative U value", pole(Edit35, "-2"), {zlaWartosc("Współczynnik U - okna i drzwi - S")}, Edit35, ukryte},
        {"a negative volume", pole(Edit16, "-250"), {zlaWartosc("Kubatura ogrzewana")}, Edit16, ukryte},
        {"a negative count", pole(Edit73, "-1"), {zlaWartosc("Liczba - łazienki z WC")}, Edit73, ukryte},
        {"a zero volume and zero areas",
         [](TForm1& okno) {
             for (NazwaEdycji p : {Edit16, Edit17, Edit34, Edit59, Edit61}) okno.Edyta(p)->SetText("0");
         },
         {zlaWartosc("Kubatura ogrzewana")}, Edit16, ukryte},
        // Gains of ten times the norm: the tab shows "Błąd - ujemna wartość E!" and the run stops there.
        {"gains that make E negative", pole(Edit107, "1000"),
         {"Obliczona wartość E jest ujemna - nie można przeprowadzić dalszych obliczeń. Sprawdź dane."}, std::nullopt,
         {true, false, false, false}},
        {"the defaults' empty tariffs", [&](TForm1& okno) { WlasneKosztyCieplowni(okno); },
         {"Proszę wypełnij pole \"Koszty produkcji ciepła - ciepłownia - Jednostkowa cena ciepła\"."}, Edit96, ukryte},
        {"a tariff beyond any float",
         [&](TForm1& okno) {
             WlasneKosztyCieplowni(okno);
             Cieplownia(okno);
             okno.Edyta(Edit89)->SetText("1e308");
         },
         {zlaWartosc("Koszty produkcji ciepła - ciepłownia - Jednostkowa cena ciepła")}, Edit96, ukryte},
        {"a heat price of some billion zł/GJ",
         [&](TForm1& okno) {
             WlasneKosztyCieplowni(okno);
             Cieplownia(okno);
             okno.Edyta(Edit89)->SetText("1e12");
         },
         {zlaWartosc("Koszty produkcji ciepła - ciepłownia - Jednostkowa cena ciepła")}, Edit96, ukryte},
        {"2000000000 heating days",
         [](TForm1& okno) { okno.Siatka(StringGrid1)->SetCells(0, 1, "2000000000"); },
         {"Podałeś błędną wartość liczby dni ogrzewania!"}, StringGrid1, ukryte},
        {"a station cell of -3e38",
         [](TForm1& okno) { okno.Siatka(StringGrid1)->SetCells(3, 0, "-3e38"); },
         {"Podałeś błędną wartość temperatury!"}, StringGrid1, ukryte},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TForm1& okno = Okno();
        Produkcja(okno, 0);
        p.wpisz(okno);
        std::vector<MsgResult> odpowiedzi(p.komunikaty.size(), MsgResult::Ok);
        if (p.komunikaty.front() == PytanieOptymalizacja) odpowiedzi.front() = MsgResult::No;
        services.messages->takeShown();
        for (MsgResult o : odpowiedzi) services.messages->queueAnswer(o);
        try {
            okno.ObliczClick();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(Teksty(), p.komunikaty);
        if (p.pole) {
            EXPECT_EQ(okno.ActiveControl(), Kontrolka<TWinControl>(okno, *p.pole));
        }
        EXPECT_EQ(Zakladki(okno), p.zakladki);
        EXPECT_EQ(TekstyNieliczbowe(okno), std::vector<std::string>{});
        Application->DestroyForms();
    }
}

} // namespace
} // namespace orvik::test
