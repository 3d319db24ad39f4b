#include "support/OknoTest.h"

#include "auxiliary/okna/OknoInformacji.h"
#include "auxiliary/okna/helpCieplownia.h"
#include "auxiliary/okna/helpDach.h"
#include "auxiliary/okna/helpKoBio.h"
#include "auxiliary/okna/helpKoEnEl.h"
#include "auxiliary/okna/helpKoGaz.h"
#include "auxiliary/okna/helpKoGazP.h"
#include "auxiliary/okna/helpKoKoks.h"
#include "auxiliary/okna/helpKoOlej.h"
#include "auxiliary/okna/helpKoWe.h"
#include "auxiliary/okna/helpProcZysk.h"
#include "auxiliary/okna/helpSciana.h"
#include "auxiliary/okna/helpScianyPiwnic.h"
#include "auxiliary/okna/helpStrKlim.h"
#include "auxiliary/okna/helpStrop.h"
#include "auxiliary/okna/helpWspKorWent.h"
#include "platform/services/Program.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace orvik::test {
namespace {

std::vector<const TLabel*> Etykiety(const TWinControl& rodzic)
{
    std::vector<const TLabel*> etykiety;
    for (int i = 0; i < rodzic.ControlCount(); ++i) {
        const TControl* c = rodzic.Controls(i);
        if (const auto* etykieta = dynamic_cast<const TLabel*>(c)) etykiety.push_back(etykieta);
        if (const auto* kontener = dynamic_cast<const TWinControl*>(c)) {
            const auto glebiej = Etykiety(*kontener);
            etykiety.insert(etykiety.end(), glebiej.begin(), glebiej.end());
        }
    }
    return etykiety;
}

// The captions of the label reading pierwszy and of the labels that follow it to its right on
// the same line, as many as the expected row has.
std::vector<std::string> Wiersz(const TForm& okno, const std::string& pierwszy, std::size_t ile)
{
    const auto etykiety = Etykiety(okno);
    const auto poczatek = std::find_if(etykiety.begin(), etykiety.end(),
                                       [&](const TLabel* e) { return e->Caption() == pierwszy; });
    if (poczatek == etykiety.end()) return {"(no label \"" + pierwszy + "\")"};
    std::vector<const TLabel*> wiersz;
    for (const TLabel* e : etykiety)
        if (e->Parent() == (*poczatek)->Parent() && e->Top() == (*poczatek)->Top() && e->Left() >= (*poczatek)->Left())
            wiersz.push_back(e);
    std::sort(wiersz.begin(), wiersz.end(), [](const TLabel* a, const TLabel* b) { return a->Left() < b->Left(); });
    std::vector<std::string> teksty;
    for (std::size_t i = 0; i < wiersz.size() && i < ile; ++i) teksty.push_back(wiersz[i]->Caption());
    return teksty;
}

bool MaTekst(const TForm& okno, const std::string& tekst)
{
    const auto etykiety = Etykiety(okno);
    return std::any_of(etykiety.begin(), etykiety.end(), [&](const TLabel* e) { return e->Caption() == tekst; });
}

struct OknoInformacji {
    std::function<TForm*()> utworz;
    std::string tytul;
    // Rows read left to right from their first label.
    std::vector<std::vector<std::string>> wiersze;
    // Whole captions of labels.
    std::vector<std::string> teksty;
    std::vector<std::string> nieobecne = {};
};

template <typename T>
TForm* Utworz()
{
    return Application->CreateForm<T>();
}

const std::string instrukcjaGazu =
    "- w polu \"Koszty paliwa\" wpisz iloczyn odpowiedniej ceny [zł/m^3] z powyższej tabeli i zużycia paliwa [m^3],";
const std::string instrukcjaTon =
    "- w polu \"Koszty paliwa\" wpisz iloczyn odpowiedniej ceny [zł/t] z powyższej tabeli i zużycia paliwa [t],";
const std::string uwagaOCenach = "Ceny oszacowane na podstawie informacji przekazanych przez spółdzielnie i wspólnoty "
                                 "mieszkaniowe z całego obszaru Polski w sierpniu i wrześniu 2006 roku.";

const OknoInformacji okna[] = {
    {Utworz<TForm16>,
     "ORVIK - zyski ciepła w stosunku do wymagań normowych",
     {{"Budownictwo mieszkaniowe:",
       "od 75% do 100% zysków określonych w normie, w zależności od sposobu użytkowania"},
      {"Budownictwo publiczne:", "od 35% do 50% zysków określonych w normie"},
      {"Hotele i pensjonaty bez pralni i z gastronomią o niewielkim obciążeniu:",
       "od 50% do 70% zysków określonych w normie"}},
     {"Wartości oszacowane na podstawie własnych doświadczeń."}},
    {Utworz<TForm17>,
     "ORVIK - koszty produkcji ciepła - lokalna kotłownia - gaz",
     {{"cena [zł/GJ]", "cena [zł/m³]"},
      {"domowa kotłownia", "44", "1,60"},
      {"kotłownia do 1 MW", "38", "1,35"},
      {"kotłownia powyżej 1 MW", "37", "1,33"}},
     {instrukcjaGazu, uwagaOCenach, "- wpisz zera do pozostałych składowych kosztów."}},
    {Utworz<TForm18>,
     "ORVIK - koszty produkcji ciepła - lokalna kotłownia - gaz płynny",
     {{"kotłownia do 100 kW", "76,4", "1,75"}, {"kotłownia powyżej 1 MW", "65,3", "1,50"}},
     {instrukcjaGazu}},
    {Utworz<TForm19>,
     "ORVIK - koszty produkcji ciepła - lokalna kotłownia - paliwo ciekłe",
     {{"cena [zł/GJ]", "cena [zł/t]"}, {"kotłownia do 500 kW", "69,4", "2500"}},
     {instrukcjaTon, uwagaOCenach},
     {instrukcjaGazu}},
    {Utworz<TForm21>,
     "ORVIK - koszty produkcji ciepła - lokalna kotłownia - węgiel kamienny",
     {{"domowa kotłownia", "21", "500"}, {"kotłownia powyżej 1 MW", "35", "910"}},
     {instrukcjaTon}},
    {Utworz<TForm22>,
     "ORVIK - koszty produkcji ciepła - lokalna kotłownia - koks",
     {{"kotłownia do 1 MW", "45,0", "1170"}},
     {instrukcjaTon}},
    {Utworz<TForm23>,
     "ORVIK - koszty produkcji ciepła - lokalna kotłownia - biomasa",
     {{"kotłownia do 100 kW", "58", "870"}, {"kotłownia do 500 kW", "53", "795"}},
     {instrukcjaTon}},
    {Utworz<TForm8>,
     "ORVIK - koszty produkcji ciepła - lokalna kotłownia - en. elektr.",
     {},
     {"taryfa I  - 0,40 zł/kWh", "taryfa II - 0,30 zł/kWh", "Ceny zawierają podatek VAT i są wartościami średnimi."}},
    {Utworz<TForm24>,
     "ORVIK - koszty produkcji ciepła - ciepłownia",
     {},
     {"Średnia jednostkowa cena ciepła produkowanego w ciepłowni mieści się w przedziale od 40 zł/GJ do 65 zł/GJ.",
      "Cena zawiera podatek VAT.",
      "- wpisz zera do wszystkich składowych kosztów, poza \"Opłatą zmienną za zużycie ciepła\""}},
    {Utworz<TForm25>,
     "ORVIK - współczynnik przenikania ciepła U - ściany zewnętrzne",
     {{"Przegroda istniejąca", "U [W/(m²·K)]"},
      {"Ściana z cegły pełnej (1 cegła) 25 cm", "2,02"},
      {"Ściana z żelbetu 15 cm", "3,87"},
      {"Wielka płyta - ściana podłużna", "1,20"},
      {"Przegroda nowa", "U [W/(m²·K)]"},
      {"Ściana klasy energetycznej C", "0,250 - 0,201"},
      {"Ściana budynku pasywnego", "< 0,10"},
      {"Ściana budynku użyteczności publicznej (ti < 16°C)", "0,70"},
      {"- ściany zewnętrzne z otworami okiennymi i drzwiowymi:", "0,05"}},
     {}},
    {Utworz<TForm26>,
     "ORVIK - współczynnik przenikania ciepła U - dach / stropdach / taras",
     {{"Stropodach z lat 70-tych", "1,11"},
      {"Więźba dachowa (strych ogrzewany) z lat 80-tych", "0,80"},
      {"Dach spełniający aktualne wymagania prawne (ti <16°C )", "0,50"},
      {"Dach klasy energetycznej B", "0,2 - 0,151"},
      {"Dach spełniający standardy budynku pasywnego", "< 0,1"}},
     {}},
    {Utworz<TForm27>,
     "ORVIK - współczynnik przenikania ciepła U - strop nad piwnicą",
     {{"Strop ceramiczny", "0,70"},
      {"Strop nad piwnicą klasy energetycznej A", "< 0,25"},
      {"Strop nad piwnicą w budynkach pasywnych", "< 0,15"}},
     {}},
    {Utworz<TForm43>,
     "PALU - współczynnik przenikania ciepła U - ściany piwnic",
     {{"Przegroda nowa", "U [W/(m²·K)]"},
      {"Ściana piwnicy (ti <16°C)", "0,5"},
      {"Ściana piwnicy klasy energetycznej D", "0,3 - 0,251"}},
     {},
     {"Przegroda istniejąca"}},
    {Utworz<TForm40>,
     "ORVIK - współczynniki korekcyjne dotyczące wentylacji",
     {{"c_r", "c_m"},
      {"okna bardzo szczelne (a < 0,3) z nawiewnikami powietrza\nregulowanymi automatycznie", "0,70", "1,0"},
      {"okna szczelne, obserwowana niewystarczająca wentylacja", "0,4 - 0,7", "0,6 - 0,8"},
      {"współczesne szczelne okna bez nawiewników powietrza,\nobserwowana niewystarczająca wentylacja", "0,4 - 0,7",
       "0,6 - 0,8"}},
     {"WENTYLACJA NATURALNA", "WENTYLACJA MECHANICZNA WYWIEWNA"}},
};

using OknaInformacjiTest = OknoTest;

TEST_F(OknaInformacjiTest, EachWindowHoldsItsTextsAndValuesInRows)
{
    for (const OknoInformacji& przypadek : okna) {
        SCOPED_TRACE(przypadek.tytul);
        const TForm* okno = przypadek.utworz();
        EXPECT_EQ(okno->Caption(), przypadek.tytul);
        EXPECT_EQ(okno->FormStyle(), fsStayOnTop);
        EXPECT_EQ(okno->Color(), kolorOknaInformacji);
        for (const auto& wiersz : przypadek.wiersze) EXPECT_EQ(Wiersz(*okno, wiersz[0], wiersz.size()), wiersz);
        for (const std::string& tekst : przypadek.teksty) EXPECT_TRUE(MaTekst(*okno, tekst)) << tekst;
        for (const std::string& tekst : przypadek.nieobecne) EXPECT_FALSE(MaTekst(*okno, tekst)) << tekst;
    }
}

// Texts cut off at the window's edge or drawn over one another are lost to the user.
TEST_F(OknaInformacjiTest, EveryTextLiesInsideItsWindowAndClearOfTheOthers)
{
    for (const OknoInformacji& przypadek : okna) {
        SCOPED_TRACE(przypadek.tytul);
        const TForm* okno = przypadek.utworz();
        const auto etykiety = Etykiety(*okno);
        for (const TLabel* e : etykiety) {
            EXPECT_GT(e->Height(), 0) << e->Caption();
            EXPECT_LE(e->Left() + e->Width(), okno->ClientWidth()) << e->Caption();
            EXPECT_LE(e->Top() + e->Height(), okno->ClientHeight()) << e->Caption();
        }
        for (std::size_t i = 0; i < etykiety.size(); ++i)
            for (std::size_t j = i + 1; j < etykiety.size(); ++j) {
                const TLabel* a = etykiety[i];
                const TLabel* b = etykiety[j];
                const bool poziomo = a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width();
                const bool pionowo = a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height();
                EXPECT_FALSE(poziomo && pionowo) << a->Caption() << " | " << b->Caption();
            }
    }
}

TEST_F(OknaInformacjiTest, TheClimateZoneWindowShowsTheShippedMap)
{
    katalogProgramu = ORVIK_SHIPPED_DATA_DIR;
    const TForm20* okno = Application->CreateForm<TForm20>();

    EXPECT_EQ(okno->Caption(), "ORVIK - strefy klimatyczne");
    EXPECT_EQ(okno->FormStyle(), fsStayOnTop);
    EXPECT_EQ(okno->Image1->PictureWidth(), 500);
    EXPECT_EQ(okno->Image1->PictureHeight(), 468);
    EXPECT_EQ(okno->ClientWidth(), 500);
    EXPECT_EQ(okno->ClientHeight(), 468);
}

TEST_F(OknaInformacjiTest, TheClimateZoneWindowOpensEmptyWithoutItsMap)
{
    const TForm20* okno = Application->CreateForm<TForm20>();

    EXPECT_TRUE(okno->Image1->Empty());
}

// The user makes the window the active one, as a click into it does.
void Aktywuj(const TForm& okno)
{
    // Whatever showing a window set going settles first.
    QApplication::processEvents();
    okno.Widget()->activateWindow();
    QApplication::processEvents();
}

class OknaInformacjiAktywacjaTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        glowne = Application->CreateForm<TForm>("Glowne");
        inne = Application->CreateForm<TForm>("Inne");
        glowne->Show();
        inne->Show();
    }
    void TearDown() override
    {
        wywolujacyPomoc = 0;
        OknoTest::TearDown();
    }

    TForm* Aktywne() const { return dynamic_cast<TForm*>(TControl::OfWidget(QApplication::activeWindow())); }

    TForm* glowne = nullptr;
    TForm* inne = nullptr;
};

TEST_F(OknaInformacjiAktywacjaTest, AClickIntoAnInformationWindowBringsTheMainWindowBack)
{
    ASSERT_EQ(Application->MainForm(), glowne);
    auto* sciany = Application->CreateForm<TForm25>();
    auto* strefy = Application->CreateForm<TForm20>();
    for (TForm* okno : std::initializer_list<TForm*>{sciany, strefy}) {
        okno->Show();
        Aktywuj(*inne);
        ASSERT_EQ(Aktywne(), inne);
        Aktywuj(*okno);
        EXPECT_EQ(Aktywne(), glowne) << okno->Name();
        okno->Hide();
    }
}

TEST_F(OknaInformacjiAktywacjaTest, ARepaintDoesNotBringTheMainWindowForward)
{
    auto* sciany = Application->CreateForm<TForm25>();
    sciany->Show();
    Aktywuj(*inne);
    sciany->Widget()->repaint();
    sciany->Widget()->update();
    QApplication::processEvents();
    EXPECT_EQ(Aktywne(), inne);
}

TEST_F(OknaInformacjiAktywacjaTest, TheVentilationWindowBringsItBackOnlyWhenTheMainWindowShowedIt)
{
    auto* wentylacja = Application->CreateForm<TForm40>();
    wentylacja->Show();
    wywolujacyPomoc = 15;
    Aktywuj(*wentylacja);
    EXPECT_EQ(Aktywne(), wentylacja);

    wywolujacyPomoc = 1;
    Aktywuj(*inne);
    Aktywuj(*wentylacja);
    EXPECT_EQ(Aktywne(), glowne);
}

// The rule every information window is placed by, on a screen of 1000 x 700: where it is designed
// to stand, centred, unless that covers the field or its group; then beside the window that holds
// the field, beside the group or beside the field, right, left, below or above, where it fits, clear
// of the pointer; where none of these is clear, anywhere on the screen, nearest the field.
TEST(PolozenieOknaInformacjiTest, BesideTheWindowTheGroupOrTheFieldOverNeitherTheFieldNorTheHead)
{
    const TRect ekran{0, 0, 1000, 700};
    // A window in the middle of the screen, its head (caption, menu bar, tabs) not in the way.
    const OtoczeniePola srodek{.pole = {400, 350, 480, 370}, .czesc = {320, 300, 500, 400},
                               .oknoPola = {300, 200, 700, 500}, .glowa = {}, .polaCzesci = {}, .innePola = {},
                               .etykietyCzesci = {}, .wskaznik = {}};
    // A window over the whole screen under a head 60 pixels high: the field in a group at the top.
    const OtoczeniePola caly{.pole = {320, 120, 400, 140}, .czesc = {300, 100, 600, 300},
                             .oknoPola = {0, 0, 1000, 700}, .glowa = {0, 0, 1000, 60}, .polaCzesci = {},
                             .innePola = {}, .etykietyCzesci = {}, .wskaznik = {}};
    // A window with a head 40 pixels high and 150 pixels of the screen beside it, the field in a
    // group at its bottom; the fields and labels on its left, nothing on its right.
    const OtoczeniePola maly{.pole = {450, 560, 530, 580}, .czesc = {170, 400, 830, 640},
                             .oknoPola = {150, 50, 850, 650}, .glowa = {150, 50, 850, 90},
                             .polaCzesci = {{450, 600, 530, 620}, {450, 420, 530, 440}},
                             .innePola = {{450, 150, 530, 170}, {450, 250, 530, 270}, {180, 150, 300, 170}},
                             .etykietyCzesci = {{180, 565, 300, 578}, {180, 600, 300, 613}, {180, 420, 300, 433}},
                             .wskaznik = {}};
    auto z = [](OtoczeniePola o, auto zmiana) {
        zmiana(o);
        return o;
    };
    struct Przypadek {
        const char* opis;
        int szerokosc;
        int wysokosc;
        OtoczeniePola otoczenie;
        TRect miejsce;
    };
    const Przypadek przypadki[] = {
        {"clear of the group: centred", 100, 50,
         z(srodek, [](auto& o) { o.czesc = {320, 210, 420, 260}, o.pole = {330, 220, 400, 240}; }),
         {450, 325, 550, 375}},
        {"over the group, not the field", 100, 40, z(srodek, [](auto& o) { o.pole = {330, 380, 380, 395}; }),
         {700, 330, 800, 370}},
        {"right of the window", 250, 200, srodek, {700, 250, 950, 450}},
        {"left of it when the right has no room", 250, 200,
         z(srodek, [](auto& o) { o.oknoPola = {450, 200, 850, 500}, o.czesc = {470, 300, 650, 400},
                                 o.pole = {550, 350, 630, 370}; }),
         {200, 250, 450, 450}},
        {"below it, the left kept", 350, 200, srodek, {325, 500, 675, 700}},
        {"beside the group", 350, 250, srodek, {500, 225, 850, 475}},
        {"below the group", 520, 250, srodek, {240, 400, 760, 650}},
        {"beside the field", 520, 320, srodek, {480, 190, 1000, 510}},
        {"no room anywhere: centred", 900, 650, srodek, {50, 25, 950, 675}},
        {"centred over the head: beside the group, moved below the head", 300, 600, caly, {600, 60, 900, 660}},
        {"a place over another field: the next one clear of fields", 200, 300,
         z(caly, [](auto& o) { o.innePola = {{650, 250, 750, 270}}; }), {100, 200, 300, 500}},
        {"only places over fields: another group's field before one of its own", 200, 300,
         z(caly, [](auto& o) {
             o.polaCzesci = {{450, 250, 550, 270}};
             o.innePola = {{0, 200, 1000, 210}, {0, 450, 1000, 460}};
         }),
         {600, 200, 800, 500}},
        // The pointer stands where the user turns the wheel: a window there would take the notches
        // meant for the form.
        {"right of the window under the pointer: left of it", 250, 200,
         z(srodek, [](auto& o) { o.wskaznik = TPoint{800, 300}; }), {50, 250, 300, 450}},
        {"the place clear of fields under the pointer: one clear of it", 200, 300,
         z(caly, [](auto& o) { o.innePola = {{650, 250, 750, 270}}, o.wskaznik = TPoint{200, 300}; }),
         {400, 300, 600, 600}},
        {"beside the field over a label of the group: below the field", 520, 320,
         z(srodek, [](auto& o) { o.etykietyCzesci = {{482, 330, 498, 345}}; }), {240, 370, 760, 690}},
        {"a label of the group hidden before another group's field", 520, 320,
         z(srodek, [](auto& o) {
             o.etykietyCzesci = {{482, 330, 498, 345}};
             o.innePola = {{0, 100, 1000, 110}, {0, 600, 1000, 620}};
         }),
         {240, 370, 760, 690}},
        // A window wider than the room beside the field's window, over a form with fields and
        // labels on its left.
        {"nothing clear beside the window, the group or the field: the clear place nearest the field", 400, 250,
         maly, {530, 150, 930, 400}},
        {"that place under the pointer: the one just beside the pointer", 400, 250,
         z(maly, [](auto& o) { o.wskaznik = TPoint{560, 300}; }), {561, 150, 961, 400}},
        {"no place clear of the pointer: the best of the rest under it", 900, 300,
         z(caly, [](auto& o) { o.wskaznik = TPoint{500, 400}; }), {50, 300, 950, 600}},
    };
    for (const Przypadek& p : przypadki) {
        const TRect miejsce = PolozenieOknaInformacji({0, 0, p.szerokosc, p.wysokosc}, p.otoczenie, ekran);
        EXPECT_EQ(miejsce, p.miejsce) << p.opis << ": " << miejsce.Left << "," << miejsce.Top << " " << miejsce.Right
                                      << "," << miejsce.Bottom;
    }
}

} // namespace
} // namespace orvik::test
