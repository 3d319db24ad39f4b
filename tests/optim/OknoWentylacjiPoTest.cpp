#include "optim/okna/velu15.h"

#include "calc/NazwyOknaGlownego.h"
#include "support/PolaWPamieci.h"
#include "support/UiTest.h"

#include <string>
#include <vector>

namespace orvik::test {
namespace {

using namespace velu15;

// The main window's fields the window reads: counts 10, 5, 2, 4, the heated rooms' 300 m³ and a
// stream before of 1270 m³/h, the simplified method.
struct OknoWentylacjiPoTest : UiTest {
    PolaWPamieci glowne;
    TForm15* okno = nullptr;
    std::vector<std::string> zdarzenia;

    void SetUp() override
    {
        UiTest::SetUp();
        glowne.teksty = {{velu1::Edit117, "1270"}, {velu1::Edit73, "10"}, {velu1::Edit75, "5"}, {velu1::Edit77, "2"},
                         {velu1::Edit79, "4"}, {velu1::Edit87, "300"}, {velu1::Edit74, "50"}, {velu1::Edit76, "70"},
                         {velu1::Edit78, "30"}, {velu1::Edit80, "15"}, {velu1::Edit86, "1"}, {velu1::Edit82, "250"},
                         {velu1::Edit81, "40"}, {velu1::Edit277, "1"}, {velu1::Edit294, "1,1"},
                         {velu1::Edit278, "1,2"}};
        glowne.zaznaczenia[velu1::Dokladna] = false;
        okno = Application->CreateForm<TForm15>();
        okno->PolaczOknoGlowne({.pola = &glowne,
                                .analizaWymiany = [this] { analiza(); },
                                .pokazPomoc = [this](TControl&) { zdarzenia.push_back("pokaż pomoc"); },
                                .ukryjPomoc = [this] { zdarzenia.push_back("ukryj pomoc"); }});
    }

    // The analysis as the air-exchange window sends a total of 845,4 m³/h.
    void analiza()
    {
        zdarzenia.push_back(okno->Visible() ? "analiza nad oknem" : "analiza");
        for (auto nazwa : {Edit73, Edit75, Edit77, Edit79}) Kontrolka(*okno, nazwa)->SetText("0");
        Kontrolka(*okno, Edit86)->SetText("1");
        Kontrolka(*okno, Edit87)->SetText("845,4");
    }

    // Shows the window as OBLICZ does. Each step runs while it is open and ends in an attempt to
    // close it, which the window may refuse; the next step then runs.
    TModalResult pokaz(std::vector<std::function<void()>> kroki)
    {
        std::size_t krok = 0;
        Application->SetModalPump([this, kroki, krok](TForm&) mutable {
            if (krok < kroki.size()) return kroki[krok++]();
            ADD_FAILURE() << "the window stayed open after its last step";
            Application->Terminate();
        });
        return okno->ShowModal();
    }

    std::string tekst(NazwaKontrolki<KlasaKontrolki::Edycja> nazwa) const { return Kontrolka(*okno, nazwa)->Text(); }
    std::string zmiana() const { return Kontrolka(*okno, Label4)->Caption(); }
    void wpisz(NazwaKontrolki<KlasaKontrolki::Edycja> nazwa, const std::string& t) { Kontrolka(*okno, nazwa)->SetText(t); }
    void dalej() { Kontrolka(*okno, BitBtn1)->UserClick(); }
};

TEST_F(OknoWentylacjiPoTest, StartsWithTheDefaultsOfItsTable)
{
    EXPECT_TRUE(SprawdzFormularz(*okno, TForm15::Tabela()).empty());
    EXPECT_EQ(okno->Caption(), "ORVIK");
    const std::pair<NazwaKontrolki<KlasaKontrolki::Edycja>, const char*> domyslne[] = {
        {Edit73, ""}, {Edit74, "50"}, {Edit75, ""}, {Edit76, "70"}, {Edit77, ""}, {Edit78, "30"}, {Edit79, ""},
        {Edit80, "15"}, {Edit86, "1"}, {Edit87, ""}, {Edit117, "0"}, {Edit82, ""}, {Edit81, ""}, {EditCr, ""},
        {EditCm, ""}, {EditCw, ""}};
    for (const auto& [nazwa, domyslny] : domyslne) EXPECT_EQ(tekst(nazwa), domyslny) << TekstNazwy(nazwa);
    EXPECT_EQ(zmiana(), "0");
    EXPECT_FALSE(Kontrolka(*okno, GroupBox83)->Visible());
    EXPECT_EQ(Kontrolka(*okno, BitBtn18)->Caption(), "Oblicz V");
    EXPECT_EQ(Kontrolka(*okno, BitBtn1)->Caption(), "DALEJ");
    auto* dalej = dynamic_cast<TMenuItem*>(okno->FindComponent("OK1"));
    ASSERT_NE(dalej, nullptr);
    EXPECT_EQ(dalej->Caption(), "DALEJ");
    EXPECT_TRUE(dalej->Default());
    EXPECT_TRUE(Kontrolka(*okno, Edit117)->ReadOnly());
}

TEST_F(OknoWentylacjiPoTest, OpensOnTheBuildingsCountsAndItsOwnRates)
{
    std::string strumien, przed, zmianaPrzy1270, podpowiedz, podpowiedzCw;
    bool wspolczynniki = true;
    pokaz({[&] {
        // 10 · 50 + 5 · 70 + 2 · 30 + 4 · 15 + 1 · 300 = 1270
        strumien = tekst(Edit117);
        przed = Kontrolka(*okno, Label2)->Caption();
        zmianaPrzy1270 = zmiana();
        podpowiedz = Kontrolka(*okno, Edit82)->Hint();
        podpowiedzCw = Kontrolka(*okno, EditCw)->Hint();
        wspolczynniki = Kontrolka(*okno, GroupBox83)->Visible();
        dalej();
    }});
    EXPECT_EQ(strumien, "1270");
    EXPECT_EQ(przed, "1270");
    EXPECT_EQ(zmianaPrzy1270, "0");
    EXPECT_EQ(podpowiedz, "przed: 250 m^3|Podaj kubaturę pomieszczeń");
    EXPECT_EQ(podpowiedzCw, "przed: 1,2|Budynek wysoki lub na otwartej przestrzeni - 1,2. Inne budynki - 1.0.");
    EXPECT_FALSE(wspolczynniki);
    EXPECT_EQ(tekst(Edit74), "50") << "the rates are this window's own";
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(OknoWentylacjiPoTest, TheChangeIsRoundedHalvesToEven)
{
    struct Przypadek {
        const char* przed;
        const char* objetosc; // the heated rooms' volume, the only row left: the stream after
        const char* zmiana;
    } przypadki[] = {
        {"1270", "1000", "21"}, // 100 − 78,74 = 21,26
        {"1270", "1300", "-2"}, // 100 − 102,36
        {"1000", "975", "2"},   // 2,5
        {"1000", "965", "4"},   // 3,5
        // No stream before: no change shown, no message, and the stream after still counts.
        {"0", "965", ""},
        {"brak", "965", ""},
    };
    for (const Przypadek& p : przypadki) {
        Kontrolka(*okno, Label2)->SetCaption(p.przed);
        for (auto nazwa : {Edit73, Edit75, Edit77, Edit79}) wpisz(nazwa, "");
        wpisz(Edit87, p.objetosc);
        okno->Edit74Change(); // the stream before is set on opening, not typed
        EXPECT_EQ(tekst(Edit117), p.objetosc) << p.przed;
        EXPECT_EQ(zmiana(), p.zmiana) << p.przed << " " << p.objetosc;
    }
    EXPECT_TRUE(services.messages->takeShown().empty());
}

// A building with no air stream before: the window opened by OBLICZ (the main window hidden
// behind it) must still let the user go on.
TEST_F(OknoWentylacjiPoTest, NoStreamBeforeLeavesTheChangeEmptyAndTheWindowClosable)
{
    glowne.teksty[velu1::Edit117] = "0";
    std::string zmianaPrzy0;
    const TModalResult wynik = pokaz({[&] {
        zmianaPrzy0 = zmiana();
        dalej();
    }});
    EXPECT_EQ(wynik, mrOk);
    EXPECT_EQ(zmianaPrzy0, "");
    EXPECT_EQ(tekst(Edit117), "1270");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

// Volumes a user may type that no change in per cent can follow: too large for the change to be a
// whole number, it is left empty; too large for the sum, the stream is "błąd" as for a bad number.
// Neither ends in the program's error box.
TEST_F(OknoWentylacjiPoTest, HugeVolumesLeaveTheChangeEmptyOrTheStreamBad)
{
    Kontrolka(*okno, Label2)->SetCaption("1270");
    EXPECT_NO_THROW(wpisz(Edit87, "1e30"));
    EXPECT_EQ(zmiana(), "");
    EXPECT_EQ(tekst(Edit117), "1000000015047470000000000000000"); // 10^30 as a float, in whole m³/h
    EXPECT_TRUE(services.messages->takeShown().empty());

    EXPECT_NO_THROW(wpisz(Edit87, "1e39"));
    EXPECT_EQ(tekst(Edit117), "błąd");
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Podałeś złe dane!");

    // Rows whose streams are infinite of opposite signs sum to no number at all: "błąd" as well.
    wpisz(Edit87, "300");
    for (const auto& [pole, t] : {std::pair{Edit73, "1E200"}, {Edit74, "1E200"}, {Edit75, "-1E200"}})
        EXPECT_NO_THROW(wpisz(pole, t));
    services.messages->takeShown();
    EXPECT_NO_THROW(wpisz(Edit76, "1E200"));
    EXPECT_EQ(tekst(Edit117), "błąd");
    EXPECT_EQ(services.messages->takeShown().size(), 1u);
}

TEST_F(OknoWentylacjiPoTest, ABadNumberInTheTableShowsErrorAndKeepsTheWindowOpen)
{
    const TModalResult wynik = pokaz({
        [&] {
            wpisz(Edit75, "5x"); // a count: not checked itself, only through the stream it spoils
            EXPECT_EQ(tekst(Edit117), "błąd");
            dalej(); // refused: "błąd" is not a number
        },
        [&] {
            EXPECT_TRUE(okno->Visible());
            wpisz(Edit75, "5");
            dalej();
        },
    });
    EXPECT_EQ(wynik, mrOk);
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Błąd");
    EXPECT_EQ(shown[0].text, "Podałeś złe dane!");
    EXPECT_EQ(shown[1].caption, "ORVIK - Błędne dane");
    EXPECT_EQ(shown[1].text, "Wartość podana w polu \"Strumień powietrza wentylacyjnego\" jest błędna.");
}

TEST_F(OknoWentylacjiPoTest, ClosingTurnsEmptyFieldsIntoZeroAndNamesABadOne)
{
    pokaz({
        [&] {
            wpisz(Edit82, "");
            wpisz(Edit81, "abc");
            dynamic_cast<TMenuItem*>(okno->FindComponent("OK1"))->Click(); // the menu's "DALEJ"
        },
        [&] {
            EXPECT_EQ(okno->ActiveControl(), Kontrolka(*okno, Edit81));
            wpisz(Edit81, "12,5");
            wpisz(EditCr, "nie liczba"); // the simplified method leaves the coefficients alone
            okno->Close();               // the close box asks the same
        },
    });
    EXPECT_EQ(tekst(Edit82), "0");
    EXPECT_EQ(tekst(EditCr), "nie liczba");
    EXPECT_EQ(tekst(EditCm), "") << "not turned into 0";
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Wartość podana w polu \"Wymiana powietrza w pomieszczeniach użytkowanych PONIŻEJ 12h/dobę\" jest błędna.");
}

TEST_F(OknoWentylacjiPoTest, TheDetailedMethodShowsAndChecksTheCoefficients)
{
    glowne.zaznaczenia[velu1::Dokladna] = true;
    bool widoczne = false;
    pokaz({
        [&] {
            widoczne = Kontrolka(*okno, GroupBox83)->Visible();
            wpisz(EditCr, "1");
            wpisz(EditCm, "x");
            dalej();
        },
        [&] {
            EXPECT_TRUE(okno->Visible());
            wpisz(EditCm, "1,1");
            dalej();
        },
    });
    EXPECT_TRUE(widoczne);
    EXPECT_EQ(tekst(EditCw), "0");
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Wartość podana w polu \"Współczynnik cm\" jest błędna.");
}

TEST_F(OknoWentylacjiPoTest, TheAnalysisResultStaysUntilTheNextOpening)
{
    std::string poAnalizie, objetosc, liczba;
    bool widoczneWrocilo = false;
    pokaz({[&] {
        Kontrolka(*okno, BitBtn18)->UserClick();
        widoczneWrocilo = okno->Visible();
        poAnalizie = tekst(Edit117);
        objetosc = tekst(Edit87);
        liczba = tekst(Edit73);
        dalej();
    }});
    EXPECT_EQ(zdarzenia, std::vector<std::string>{"analiza"}) << "the window hides while the analysis runs";
    EXPECT_TRUE(widoczneWrocilo);
    EXPECT_EQ(poAnalizie, "845"); // 1 · 845,4
    EXPECT_EQ(objetosc, "845,4");
    EXPECT_EQ(liczba, "0");

    // A later OBLICZ opens it on the building's counts again.
    pokaz({[&] { dalej(); }});
    EXPECT_EQ(tekst(Edit73), "10");
    EXPECT_EQ(tekst(Edit117), "1270");
}

TEST_F(OknoWentylacjiPoTest, TheCoefficientHelpFollowsTheFocus)
{
    glowne.zaznaczenia[velu1::Dokladna] = true;
    pokaz({[&] {
        Kontrolka(*okno, EditCr)->SetFocus();
        Kontrolka(*okno, EditCm)->SetFocus();
        Kontrolka(*okno, EditCw)->SetFocus();
        wpisz(EditCr, "1"), wpisz(EditCm, "1"), wpisz(EditCw, "1");
        dalej();
    }});
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"pokaż pomoc", "ukryj pomoc", "pokaż pomoc", "ukryj pomoc"}));
}

} // namespace
} // namespace orvik::test
