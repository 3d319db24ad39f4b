// The data-entry aids of the main window: running totals with their "błąd", the investor address
// following the building's, default short names, drag-to-scroll, and what a field shows while it
// has the focus, with the hints mode gating the windows it gates.
#include "support/Kolko.h"
#include "support/OknoTest.h"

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
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvik::test {

using namespace velu1;
namespace {

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

// A rectangle on the screen as a failure shows it: "320,121 730x530".
std::string Miejsce(const TRect& r)
{
    return std::to_string(r.Left) + ',' + std::to_string(r.Top) + ' ' + std::to_string(r.Width()) + 'x' +
           std::to_string(r.Height());
}

class PomoceWprowadzaniaTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        okno = &UtworzOknoGlowne();
        Form20 = Application->CreateForm<TForm20>();
        Form16 = Application->CreateForm<TForm16>();
        Form17 = Application->CreateForm<TForm17>();
        Form18 = Application->CreateForm<TForm18>();
        Form19 = Application->CreateForm<TForm19>();
        Form21 = Application->CreateForm<TForm21>();
        Form22 = Application->CreateForm<TForm22>();
        Form23 = Application->CreateForm<TForm23>();
        Form24 = Application->CreateForm<TForm24>();
        Form25 = Application->CreateForm<TForm25>();
        Form26 = Application->CreateForm<TForm26>();
        Form27 = Application->CreateForm<TForm27>();
        Form8 = Application->CreateForm<TForm8>();
        Form40 = Application->CreateForm<TForm40>();
        Form43 = Application->CreateForm<TForm43>();
        okno->Show();
        okno->PageControl1->SetActivePage(okno->TabSheet1);
        Application->ProcessMessages();
        okno->SetActiveControl(nullptr);
    }

    void TearDown() override
    {
        OknoTest::TearDown();
        Form20 = nullptr, Form16 = nullptr, Form17 = nullptr, Form18 = nullptr, Form19 = nullptr, Form21 = nullptr;
        Form22 = nullptr, Form23 = nullptr, Form24 = nullptr, Form25 = nullptr, Form26 = nullptr, Form27 = nullptr;
        Form8 = nullptr, Form40 = nullptr, Form43 = nullptr;
    }

    TEdit* E(int numer) { return PoNazwie<TEdit>(*okno, Edit(numer)); }

    // The warnings shown since the last call, as "caption: text".
    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) {
            EXPECT_EQ(m.icon, MsgIcon::Warning);
            teksty.push_back(m.caption + ": " + m.text);
        }
        return teksty;
    }

    void Wejdz(const std::string& nazwa) { dynamic_cast<TWinControl*>(okno->FindComponent(nazwa))->SetFocus(); }
    void Wyjdz() { okno->SetActiveControl(nullptr); }

    // The panels and information windows showing now.
    std::set<std::string> Widoczne()
    {
        std::set<std::string> nazwy;
        for (const char* panel : {"Panel28", "Panel47", "Panel95", "Panel207", "Panel208", "Panel520"})
            if (okno->FindComponent(panel) && dynamic_cast<TControl*>(okno->FindComponent(panel))->Visible())
                nazwy.insert(panel);
        for (TForm* f : std::vector<TForm*>{Form20, Form16, Form17, Form18, Form19, Form21, Form22, Form23, Form24,
                                            Form25, Form26, Form27, Form8, Form40, Form43})
            if (f->Visible()) nazwy.insert(f->Name());
        return nazwy;
    }

    TScrollBox& Przewijane() { return *dynamic_cast<TScrollBox*>(okno->FindComponent("ScrollBox2")); }
    // What "Dane do obliczeń" shows of its fields now, on the screen.
    TRect Widok() { return *ScreenRect(Przewijane()); }
    // The main window's caption, menu bar and tabs: the way to OBLICZ and every other command.
    TRect Glowa()
    {
        TRect glowa = *ScreenRect(*okno);
        glowa.Bottom = ScreenRect(*okno->TabSheet1)->Top;
        return glowa;
    }
    // The main window centred on a screen of that size, as it starts.
    void NaEkranie(const TRect& ekran)
    {
        services.screen->setWorkArea(ekran);
        okno->SetBounds((ekran.Width() - okno->Width()) / 2, (ekran.Height() - okno->Height()) / 2, okno->Width(),
                        okno->Height());
    }

    TForm1* okno = nullptr;
};

TEST_F(PomoceWprowadzaniaTest, TheWallTotalFollowsEveryChangeAndShowsBladForALetter)
{
    E(17)->SetText("10,5");
    E(19)->SetText("20,25");
    EXPECT_EQ(E(33)->Text(), "30,75");
    EXPECT_TRUE(Komunikaty().empty());

    E(21)->UserType("2a");
    EXPECT_EQ(E(33)->Text(), "błąd");
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"ORVIK - Błąd: Podałeś błędną wartość pola powierzchni!"}));
    // Another wall changes: the letter is still there.
    E(31)->SetText("1");
    EXPECT_EQ(E(33)->Text(), "błąd");
    EXPECT_EQ(Komunikaty().size(), 1u);
    E(21)->UserType("2");
    EXPECT_EQ(E(33)->Text(), "33,75");
    E(17)->SetText("");
    E(19)->SetText("");
    E(21)->SetText("");
    E(31)->SetText("");
    EXPECT_EQ(E(33)->Text(), "0,00");
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(PomoceWprowadzaniaTest, TheWindowTotalAddsTheAreasOfAll32Rows)
{
    E(34)->SetText("1,5");   // row 1
    E(55)->SetText("2");     // row 8
    E(182)->SetText("0,25"); // row 9
    E(274)->SetText("3");    // row 32
    // U and TR are no areas.
    E(35)->SetText("1,1");
    E(276)->SetText("0,7");
    EXPECT_EQ(E(58)->Text(), "6,75");
    E(186)->SetText("x");
    EXPECT_EQ(E(58)->Text(), "błąd");
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"ORVIK - Błąd: Błędna wielkość pola powierzchni!"}));
    E(186)->SetText("");
    EXPECT_EQ(E(58)->Text(), "6,75");
}

TEST_F(PomoceWprowadzaniaTest, TheVentilationStreamAddsTheProductsOfCompletePairs)
{
    // Three bathrooms at the default 50 m³/h and 300 m³ at the default one change per hour.
    E(73)->SetText("3");
    E(87)->SetText("300");
    EXPECT_EQ(E(117)->Text(), "450");
    // A count without a stream adds nothing, nor does a bad text in an incomplete pair.
    E(76)->SetText("");
    E(75)->SetText("2");
    E(78)->SetText("");
    E(77)->SetText("abc");
    EXPECT_EQ(E(117)->Text(), "450");
    EXPECT_TRUE(Komunikaty().empty());
    E(78)->SetText("30");
    EXPECT_EQ(E(117)->Text(), "błąd");
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"ORVIK - Błąd: Podałeś złe dane!"}));
    E(77)->SetText("0,5");
    // 450 + 15 + 1,5: the total is rounded to a whole number.
    E(79)->SetText("0,1");
    EXPECT_EQ(E(117)->Text(), "467");

    // Pairs whose streams are infinite of opposite signs sum to no number at all: "błąd" too.
    for (int pole : {73, 74, 75}) E(pole)->SetText("1E200");
    Komunikaty();
    EXPECT_NO_THROW(E(76)->SetText("-1E200"));
    EXPECT_EQ(E(117)->Text(), "błąd");
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"ORVIK - Błąd: Podałeś złe dane!"}));
}

TEST_F(PomoceWprowadzaniaTest, TheInvestorAddressFollowsEachChangeOfTheBuildingAddress)
{
    E(7)->SetText("Kraków");
    E(1)->SetText("Gdańsk");
    EXPECT_EQ(E(7)->Text(), "Gdańsk");
    // The investor's field keeps what is typed there until the building's field changes again.
    E(7)->UserType("Sopot");
    E(2)->SetText("80-001");
    EXPECT_EQ(E(7)->Text(), "Sopot");
    for (int i = 1; i <= 6; ++i) {
        E(i)->SetText("pole " + std::to_string(i));
        EXPECT_EQ(E(6 + i)->Text(), "pole " + std::to_string(i)) << i;
    }
}

TEST_F(PomoceWprowadzaniaTest, AShortNameLeftBlankGetsItsNumberBack)
{
    struct Nazwa {
        int pole;
        std::string domyslna;
    };
    std::vector<Nazwa> nazwy;
    auto kolejne = [&nazwy](std::vector<int> pola) {
        for (std::size_t i = 0; i < pola.size(); ++i) nazwy.push_back({pola[i], std::to_string(i + 1)});
    };
    kolejne({138, 139, 140, 141, 142, 143, 144, 145});
    kolejne({162, 163, 164, 165});
    kolejne({166, 167});
    kolejne({168, 169});
    kolejne({170, 171, 172});
    std::vector<int> okna = {173, 174, 175, 176, 177, 178, 179, 180};
    for (int numer = 181; numer <= 273; numer += 4) okna.push_back(numer);
    kolejne(okna);
    ASSERT_EQ(nazwy.size(), 51u);

    for (const Nazwa& n : nazwy) {
        for (const std::string pusty : {"", "   "}) {
            E(n.pole)->UserType(pusty);
            Wejdz(Edit(n.pole));
            Wyjdz();
            EXPECT_EQ(E(n.pole)->Text(), n.domyslna) << n.pole;
        }
    }
    // Any other text stays as typed, blanks included.
    E(140)->UserType(" A ");
    Wejdz("Edit140");
    Wyjdz();
    EXPECT_EQ(E(140)->Text(), " A ");
    // Leaving a field that is not a short name puts nothing into it.
    E(17)->UserType("");
    Wejdz("Edit17");
    Wyjdz();
    EXPECT_EQ(E(17)->Text(), "");
}

TEST_F(PomoceWprowadzaniaTest, EnteringAFieldShowsItsPanelOrWindowAndLeavingHidesIt)
{
    // The detailed method's groups and the boiler-house costs hold fields with aids.
    okno->DokladnaClick();
    okno->Ramka(GroupBox7)->SetVisible(true);
    okno->Ramka(GroupBoxK)->SetVisible(true);
    okno->Lista(ComboBox4)->SetItemIndex(3);

    struct Przypadek {
        std::string pole;
        std::set<std::string> zPodpowiedziami;
        std::set<std::string> bezPodpowiedzi;
    };
    const std::vector<Przypadek> przypadki = {
        {"Edit35", {"Panel28"}, {"Panel28"}},
        {"Edit275", {"Panel28"}, {"Panel28"}},
        {"Edit36", {"Panel47"}, {"Panel47"}},
        {"Edit188", {"Panel47"}, {"Panel47"}},
        {"ComboBox1", {"Panel95", "Form20"}, {"Panel95"}},
        {"Edit118", {"Panel207"}, {"Panel207"}},
        {"Edit119", {"Panel208"}, {"Panel208"}},
        {"Edit288", {"Panel520"}, {"Panel520"}},
        {"Edit107", {"Form16"}, {}},
        {"Edit89", {"Form24"}, {}},
        {"Edit102", {"Form21"}, {}},
        {"Edit18", {"Form25"}, {}},
        {"Edit32", {"Form25"}, {}},
        {"Edit60", {"Form26"}, {"Form26"}},
        {"Edit153", {"Form26"}, {"Form26"}},
        {"Edit155", {"Form27"}, {"Form27"}},
        {"Edit70", {"Form43"}, {"Form43"}},
        {"Edit161", {"Form43"}, {"Form43"}},
        {"Edit277", {"Form40"}, {"Form40"}},
        {"Edit294", {"Form40"}, {"Form40"}},
        // Fields without an aid.
        {"Edit17", {}, {}},
        {"Edit62", {"Form27"}, {"Form27"}},
        {"Edit278", {}, {}},
    };
    for (bool podpowiedzi : {true, false}) {
        if (okno->Podpowiedzi1->Checked() != podpowiedzi) okno->Podpowiedzi1Click();
        for (const Przypadek& p : przypadki) {
            Wejdz(p.pole);
            ASSERT_TRUE(okno->ActiveControl() && okno->ActiveControl()->Name() == p.pole) << p.pole;
            EXPECT_EQ(Widoczne(), podpowiedzi ? p.zPodpowiedziami : p.bezPodpowiedzi) << p.pole << " " << podpowiedzi;
            Wyjdz();
            EXPECT_TRUE(Widoczne().empty()) << p.pole;
        }
    }
}

// Every information window a field of the main window shows, on the screens the program is used
// on, the main window centred as it starts: the window stands on the screen, never over the field
// being typed.
TEST_F(PomoceWprowadzaniaTest, AnInformationWindowNeverCoversTheFieldBeingTyped)
{
    okno->DokladnaClick();
    okno->Ramka(GroupBox7)->SetVisible(true);
    okno->Ramka(GroupBoxK)->SetVisible(true);
    struct Przypadek {
        std::string pole;
        int paliwo = -1; // the fuel chosen for the boiler-house costs
    };
    std::vector<Przypadek> przypadki = {{"ComboBox1"}, {"Edit107"}, {"Edit89"}, {"Edit277"}, {"Edit294"}};
    for (int paliwo = 0; paliwo < 7; ++paliwo) przypadki.push_back({"Edit102", paliwo});
    for (int numer = 18; numer <= 32; numer += 2) przypadki.push_back({Edit(numer)});
    for (int numer : {60, 149, 151, 153, 62, 155, 70, 159, 161}) przypadki.push_back({Edit(numer)});

    for (const TRect& ekran : {TRect{0, 0, 1366, 768}, TRect{0, 0, 1920, 1080}}) {
        NaEkranie(ekran);
        std::set<std::string> pokazane;
        for (const Przypadek& p : przypadki) {
            const std::string opis = p.pole + " at " + std::to_string(ekran.Right) + "x" + std::to_string(ekran.Bottom);
            okno->Lista(ComboBox4)->SetItemIndex(p.paliwo);
            Wejdz(p.pole);
            const TRect pole = *ScreenRect(*PoNazwie<TWinControl>(*okno, p.pole));
            ASSERT_TRUE(ScreenRect(*okno)->Contains(pole)) << opis << ": the field is not in sight";
            for (const std::string& nazwa : Widoczne()) {
                auto* informacja = dynamic_cast<TForm*>(Application->FindForm(nazwa));
                if (!informacja) continue;
                pokazane.insert(nazwa);
                const TRect miejsce = *ScreenRect(*informacja);
                EXPECT_FALSE(miejsce.Intersects(pole)) << opis << ": " << nazwa << " at " << Miejsce(miejsce) << " covers it at " << Miejsce(pole);
                EXPECT_FALSE(miejsce.Intersects(Glowa())) << opis << ": " << nazwa << " at " << Miejsce(miejsce) << " covers the menu bar or the tabs";
                EXPECT_TRUE(ekran.Contains(miejsce)) << opis << ": " << nazwa << " leaves the screen";
            }
            Wyjdz();
        }
        EXPECT_EQ(pokazane.size(), 15u);
    }
}

// The form turned by the mouse wheel under a field that has the focus, notch by notch to its end
// and back: the field's information window follows it and never covers it while the view shows
// it, nor the menu bar and the tabs, on the two screens the program is used on.
TEST_F(PomoceWprowadzaniaTest, AnInformationWindowFollowsItsFieldAsTheFormScrolls)
{
    okno->DokladnaClick();
    okno->Ramka(GroupBox7)->SetVisible(true);
    okno->Ramka(GroupBoxK)->SetVisible(true);
    okno->Lista(ComboBox4)->SetItemIndex(0); // gas
    auto* obszar = static_cast<QScrollArea*>(Przewijane().Widget());
    QScrollBar& pasek = *obszar->verticalScrollBar();
    auto obroc = [obszar](int kat) {
        const QPointF w(100, 100);
        QWheelEvent zdarzenie(w, obszar->viewport()->mapToGlobal(w), QPoint(), QPoint(0, kat), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(obszar->viewport(), &zdarzenie);
        Application->ProcessMessages();
    };
    for (const TRect& ekran : {TRect{0, 0, 1366, 768}, TRect{0, 0, 1920, 1080}}) {
        NaEkranie(ekran);
        for (const auto& [pole, informacja] : std::vector<std::pair<std::string, TForm*>>{
                 {"Edit18", Form25}, {"Edit30", Form25}, {"Edit60", Form26}, {"Edit155", Form27},
                 {"Edit161", Form43}, {"Edit102", Form17}, {"Edit89", Form24}, {"Edit107", Form16}}) {
            pasek.setValue(0);
            Wejdz(pole);
            Przewijane().ScrollInView(*PoNazwie<TWinControl>(*okno, pole));
            ASSERT_TRUE(informacja->Visible()) << pole;
            int poprzednia = -1;
            int ruchy = 0;
            // Down to the end, then up to the top.
            for (int kat : {-120, 120}) {
                for (; pasek.value() != poprzednia; ++ruchy) {
                    poprzednia = pasek.value();
                    const std::string opis = pole + " at " + std::to_string(ekran.Right) + "x" +
                                             std::to_string(ekran.Bottom) + " scrolled to " +
                                             std::to_string(pasek.value());
                    const TRect miejsce = *ScreenRect(*informacja);
                    const TRect naEkranie = *ScreenRect(*PoNazwie<TWinControl>(*okno, pole));
                    if (naEkranie.Intersects(Widok())) {
                        EXPECT_FALSE(miejsce.Intersects(naEkranie))
                            << opis << ": " << Miejsce(miejsce) << " covers the field at " << Miejsce(naEkranie);
                    }
                    EXPECT_FALSE(miejsce.Intersects(Glowa())) << opis << ": " << Miejsce(miejsce) << " covers the head";
                    EXPECT_TRUE(ekran.Contains(miejsce)) << opis << ": " << Miejsce(miejsce) << " leaves the screen";
                    obroc(kat);
                }
                poprzednia = -1;
            }
            EXPECT_EQ(pasek.value(), 0);
            EXPECT_GT(ruchy, 6) << pole << ": the form hardly scrolled";
            EXPECT_TRUE(informacja->Visible()) << pole;
            Wyjdz();
        }
    }
}

TRect Przeciecie(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

QPoint Srodek(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// A notch turned over a point of the screen, in the window standing there: the information window
// when it stands there, above the main window.
void ObrocNad(const TForm& glowne, const TForm& informacja, QPoint gdzie, int kat)
{
    const bool nadInformacja = informacja.Visible() && ScreenRect(informacja)->Contains(TPoint{gdzie.x(), gdzie.y()});
    test::ObrocKolkoNa(*(nadInformacja ? informacja : glowne).Widget(), gdzie, kat);
}

// The wheel turned over an information window scrolls the form under it, down and back, as if the
// window were not there; the field keeps the focus.
TEST_F(PomoceWprowadzaniaTest, ANotchOverAnInformationWindowScrollsTheFormUnderIt)
{
    NaEkranie({0, 0, 1366, 768});
    okno->Ramka(GroupBoxK)->SetVisible(true);
    okno->Lista(ComboBox4)->SetItemIndex(0); // gas
    QScrollBar& pasek = *static_cast<QScrollArea*>(Przewijane().Widget())->verticalScrollBar();
    for (const auto& [pole, informacja] :
         std::vector<std::pair<std::string, TForm*>>{{"Edit102", Form17}, {"Edit18", Form25}, {"Edit89", Form24}}) {
        pasek.setValue(0);
        Wejdz(pole);
        Przewijane().ScrollInView(*PoNazwie<TWinControl>(*okno, pole));
        Application->ProcessMessages();
        ASSERT_TRUE(informacja->Visible()) << pole;
        // A point of the information window over the form's view.
        const TRect nad = Przeciecie(*ScreenRect(*informacja), Widok());
        ASSERT_FALSE(nad.Empty()) << pole << ": the window stands beside the view, at " << Miejsce(*ScreenRect(*informacja));
        const QPoint gdzie = Srodek(nad);
        const int przed = pasek.value();

        test::ObrocKolkoNa(*informacja->Widget(), gdzie, -120);
        EXPECT_GT(pasek.value(), przed) << pole;
        ObrocNad(*okno, *informacja, gdzie, 120);
        EXPECT_EQ(pasek.value(), przed) << pole;
        EXPECT_EQ(okno->ActiveControl()->Name(), pole);
        Wyjdz();
    }
}

// Whether a window of okno's size can stand anywhere on the screen clear of the pointer, of the
// field (scrolled out of the view, of the view's edge it left by) and of the head: the screen
// searched a few pixels at a time.
bool JestMiejscePozaWskaznikiem(const TRect& okno, const TRect& ekran, TRect pole, const TRect& widok,
                                const TRect& glowa, TPoint wskaznik)
{
    pole = pole.MovedTo(pole.Left, std::clamp(pole.Top, widok.Top, widok.Bottom - pole.Height()));
    for (int gora = ekran.Top; gora + okno.Height() <= ekran.Bottom; gora += 4)
        for (int lewa = ekran.Left; lewa + okno.Width() <= ekran.Right; lewa += 4) {
            const TRect miejsce = okno.MovedTo(lewa, gora);
            if (!miejsce.Contains(wskaznik) && !miejsce.Intersects(pole) && !miejsce.Intersects(glowa)) return true;
        }
    return false;
}

// The user keeps the pointer where an information window stands, or in the view's lower part, and
// turns the wheel there to the form's end and back: every notch scrolls the form, down to its end
// and back to its top, and the window steps aside from the pointer wherever the screen has room for
// it clear of the pointer, the field and the head (the walls' window, 728 x 434, has none on the
// smaller screen while the pointer is low in the view or its field low beside the pointer).
TEST_F(PomoceWprowadzaniaTest, AnInformationWindowStepsAsideFromThePointerAsTheFormScrolls)
{
    okno->DokladnaClick();
    okno->Ramka(GroupBox7)->SetVisible(true);
    okno->Ramka(GroupBoxK)->SetVisible(true);
    okno->Lista(ComboBox4)->SetItemIndex(0); // gas
    QScrollBar& pasek = *static_cast<QScrollArea*>(Przewijane().Widget())->verticalScrollBar();
    const std::vector<std::pair<std::string, TForm*>> pola = {
        {"Edit18", Form25}, {"Edit30", Form25}, {"Edit60", Form26},  {"Edit155", Form27},
        {"Edit161", Form43}, {"Edit102", Form17}, {"Edit89", Form24}, {"Edit107", Form16}};
    for (const TRect& ekran : {TRect{0, 0, 1366, 768}, TRect{0, 0, 1920, 1080}}) {
        NaEkranie(ekran);
        for (const auto& [pole, informacja] : pola) {
            for (bool naOknie : {true, false}) {
                services.screen->setPointer(std::nullopt);
                pasek.setValue(0);
                Wejdz(pole);
                Przewijane().ScrollInView(*PoNazwie<TWinControl>(*okno, pole));
                Application->ProcessMessages();
                ASSERT_TRUE(informacja->Visible()) << pole;
                const TRect nad = Przeciecie(*ScreenRect(*informacja), Widok());
                // Beside the form's view, the window takes no notch meant for the form.
                if (naOknie && nad.Empty()) {
                    Wyjdz();
                    continue;
                }
                const QPoint gdzie = naOknie ? Srodek(nad) : QPoint(Srodek(Widok()).x(), Widok().Bottom - 40);
                const TPoint wskaznik{gdzie.x(), gdzie.y()};
                services.screen->setPointer(wskaznik);
                const std::string opis = pole + (naOknie ? " pointer on its window" : " pointer low in the view") +
                                         " at " + std::to_string(ekran.Right) + "x" + std::to_string(ekran.Bottom);
                ASSERT_TRUE(Widok().Contains(wskaznik)) << opis;
                int poprzednia = -1;
                for (int kat : {-120, 120}) {
                    while (pasek.value() != poprzednia) {
                        poprzednia = pasek.value();
                        ObrocNad(*okno, *informacja, gdzie, kat);
                        const TRect miejsce = *ScreenRect(*informacja);
                        if (!JestMiejscePozaWskaznikiem(miejsce, ekran, *ScreenRect(*PoNazwie<TWinControl>(*okno, pole)),
                                                        Widok(), Glowa(), wskaznik))
                            continue;
                        EXPECT_FALSE(miejsce.Contains(wskaznik))
                            << opis << ", scrolled to " << pasek.value() << ": the window stands under the pointer at "
                            << Miejsce(miejsce);
                    }
                    EXPECT_EQ(pasek.value(), kat < 0 ? pasek.maximum() : 0) << opis;
                    poprzednia = -1;
                }
                Wyjdz();
            }
        }
    }
    services.screen->setPointer(std::nullopt);
}

// The cost windows stand clear of the fields the user types into and of their names: every field
// the view shows, and every label of the cost group (on the larger screen the program is used on).
TEST_F(PomoceWprowadzaniaTest, TheCostWindowsCoverNoFieldAndNoLabelOfTheirGroup)
{
    okno->DokladnaClick();
    okno->Ramka(GroupBox7)->SetVisible(true);
    std::vector<const TControl*> kontrolki;
    std::function<void(const TWinControl&)> zbierz = [&](const TWinControl& w) {
        for (int i = 0; i < w.ControlCount(); ++i) {
            kontrolki.push_back(w.Controls(i));
            if (auto* wnetrze = dynamic_cast<const TWinControl*>(w.Controls(i))) zbierz(*wnetrze);
        }
    };
    zbierz(Przewijane());
    auto wGrupie = [](const TControl& c, const TControl* grupa) {
        for (const TControl* p = c.Parent(); p; p = p->Parent())
            if (p == grupa) return true;
        return false;
    };
    for (const TRect& ekran : {TRect{0, 0, 1366, 768}, TRect{0, 0, 1920, 1080}}) {
        NaEkranie(ekran);
        for (int paliwo = -1; paliwo < 7; ++paliwo) {
            const std::string pole = paliwo < 0 ? "Edit89" : "Edit102";
            const TControl* grupa = paliwo < 0 ? okno->Ramka(GroupBoxC) : okno->Ramka(GroupBoxK);
            // District heating, or a local boiler house burning the fuel.
            Kontrolka(*okno, RadioGroup1)->SetItemIndex(paliwo < 0 ? 0 : 1);
            okno->Lista(ComboBox4)->SetItemIndex(paliwo);
            ASSERT_TRUE(grupa->Showing());
            Przewijane().SetVertScrollPosition(0);
            Wejdz(pole);
            Przewijane().ScrollInView(*PoNazwie<TWinControl>(*okno, pole));
            Application->ProcessMessages();
            const std::string opis = pole + " fuel " + std::to_string(paliwo) + " at " + std::to_string(ekran.Right);
            std::vector<TForm*> pokazane;
            for (const std::string& nazwa : Widoczne())
                if (auto* f = Application->FindForm(nazwa)) pokazane.push_back(f);
            ASSERT_EQ(pokazane.size(), 1u) << opis;
            const TRect miejsce = *ScreenRect(*pokazane[0]);
            for (const TControl* c : kontrolki) {
                if (!c->Showing() || c->Name() == pole || !ScreenRect(*c)) continue;
                const bool jestPolem = dynamic_cast<const TEdit*>(c) || dynamic_cast<const TComboBox*>(c);
                const auto* etykieta = dynamic_cast<const TLabel*>(c);
                const bool nazwaPola = etykieta && !etykieta->Caption().empty() && wGrupie(*c, grupa);
                if (!jestPolem && !nazwaPola) continue;
                const TRect widoczne = Przeciecie(*ScreenRect(*c), Widok());
                if (widoczne.Empty()) continue;
                EXPECT_FALSE(miejsce.Intersects(widoczne))
                    << opis << ": " << pokazane[0]->Name() << " at " << Miejsce(miejsce) << " covers "
                    << (jestPolem ? c->Name() : "\"" + etykieta->Caption() + "\"") << " at " << Miejsce(widoczne);
            }
            Wyjdz();
        }
    }
}

// A window row's U field far down the view opens the window-U panel in the view with it; the last
// row's, whose panel stands too far above it to be seen together, keeps the field in view.
TEST_F(PomoceWprowadzaniaTest, APanelOpensInViewWithItsField)
{
    NaEkranie({0, 0, 1366, 768});
    auto* panel = dynamic_cast<TControl*>(okno->FindComponent("Panel28"));
    for (const char* nazwa : {"Edit35", "Edit38", "Edit275"}) {
        auto* pole = PoNazwie<TWinControl>(*okno, nazwa);
        // The field in the view's last lines.
        Przewijane().SetVertScrollPosition(0);
        Przewijane().SetVertScrollPosition(ScreenRect(*pole)->Bottom - Widok().Bottom + 10);
        ASSERT_TRUE(Widok().Contains(*ScreenRect(*pole))) << nazwa;
        Wejdz(nazwa);
        ASSERT_TRUE(panel->Visible()) << nazwa;
        EXPECT_TRUE(Widok().Contains(*ScreenRect(*pole))) << nazwa << ": the field left the view";
        if (std::string(nazwa) != "Edit275") {
            EXPECT_TRUE(Widok().Contains(*ScreenRect(*panel)))
                << nazwa << ": the panel at " << Miejsce(*ScreenRect(*panel)) << ", the view " << Miejsce(Widok());
        }
        Wyjdz();
    }
}

TEST_F(PomoceWprowadzaniaTest, LeavingIsNotGatedAndTheFuelWindowIsTheOneChosenWhenLeaving)
{
    Wejdz("Edit18");
    okno->Podpowiedzi1Click();
    Wyjdz();
    EXPECT_TRUE(Widoczne().empty());
    okno->Podpowiedzi1Click();

    okno->Ramka(GroupBoxK)->SetVisible(true);
    okno->Lista(ComboBox4)->SetItemIndex(0);
    Wejdz("Edit102");
    EXPECT_EQ(Widoczne(), (std::set<std::string>{"Form17"}));
    Wyjdz();
    okno->Lista(ComboBox4)->SetItemIndex(6);
    Wejdz("Edit102");
    EXPECT_EQ(Widoczne(), (std::set<std::string>{"Form8"}));
    Wyjdz();
    okno->Lista(ComboBox4)->SetItemIndex(-1);
    Wejdz("Edit102");
    EXPECT_TRUE(Widoczne().empty());
    Wyjdz();
}

TEST_F(PomoceWprowadzaniaTest, TheCoefficientWindowIsShownAsTheMainWindows)
{
    okno->DokladnaClick();
    wywolujacyPomoc = 15;
    Wejdz("Edit294");
    EXPECT_EQ(wywolujacyPomoc, 1);
    EXPECT_TRUE(Form40->Visible());
    Wyjdz();
    EXPECT_FALSE(Form40->Visible());
    EXPECT_EQ(wywolujacyPomoc, 1);
}

TEST_F(PomoceWprowadzaniaTest, DraggingOnTheScrollBoxScrollsByADifferentPartOf15PixelsAtEachMove)
{
    auto* pudlo = dynamic_cast<TScrollBox*>(okno->FindComponent("ScrollBox2"));
    ASSERT_NE(pudlo, nullptr);
    pudlo->SetVertScrollPosition(100);
    ASSERT_EQ(pudlo->VertScrollPosition(), 100);

    pudlo->OnMouseDown(mbLeft, ssLeft, 10, 200);
    EXPECT_EQ(ScreenCursor(), crSizeNS);
    const struct {
        TShiftState stan;
        int y;
        int pozycja;
    } ruchy[] = {
        {ssLeft, 245, 103}, // 45 pixels below: 3 at each move
        {ssLeft, 245, 106},
        {ssLeft, 214, 106}, // less than 15 pixels
        {ssLeft, 186, 106},
        {ssLeft, 170, 104}, // above: back by 2
        {0, 300, 104},      // no button held
    };
    for (const auto& r : ruchy) {
        pudlo->OnMouseMove(r.stan, 10, r.y);
        EXPECT_EQ(pudlo->VertScrollPosition(), r.pozycja) << r.y;
    }
    // A press of another button leaves the start point where it was.
    pudlo->OnMouseDown(mbRight, ssRight, 10, 500);
    pudlo->OnMouseMove(ssLeft, 10, 230);
    EXPECT_EQ(pudlo->VertScrollPosition(), 106);
    pudlo->OnMouseUp(mbRight, 0, 10, 230);
    EXPECT_EQ(ScreenCursor(), crDefault);

    // The framework keeps the position in its range.
    pudlo->OnMouseDown(mbLeft, ssLeft, 10, 0);
    pudlo->OnMouseMove(ssLeft, 10, -3000);
    EXPECT_EQ(pudlo->VertScrollPosition(), 0);
    pudlo->OnMouseUp(mbLeft, 0, 10, 0);
}

TEST_F(PomoceWprowadzaniaTest, EveryScrollBoxOfTheWindowDragsAlike)
{
    std::vector<TScrollBox*> pudla;
    const std::function<void(const TWinControl&)> zbierz = [&](const TWinControl& kontrolka) {
        for (int i = 0; i < kontrolka.ControlCount(); ++i) {
            auto* dziecko = dynamic_cast<TWinControl*>(kontrolka.Controls(i));
            if (!dziecko) continue;
            if (auto* pudlo = dynamic_cast<TScrollBox*>(dziecko)) pudla.push_back(pudlo);
            zbierz(*dziecko);
        }
    };
    zbierz(*okno);
    std::vector<std::string> nazwy;
    for (TScrollBox* pudlo : pudla) {
        nazwy.push_back(pudlo->Name());
        ASSERT_TRUE(pudlo->OnMouseDown && pudlo->OnMouseMove && pudlo->OnMouseUp) << pudlo->Name();
        pudlo->OnMouseDown(mbLeft, ssLeft, 10, 0);
        EXPECT_EQ(ScreenCursor(), crSizeNS) << pudlo->Name();
        pudlo->OnMouseUp(mbLeft, 0, 10, 0);
        EXPECT_EQ(ScreenCursor(), crDefault) << pudlo->Name();
    }
    for (const char* nazwa : {"ScrollBox2", "ScrollBox3", "ScrollBox4"})
        EXPECT_NE(std::find(nazwy.begin(), nazwy.end(), nazwa), nazwy.end()) << nazwa;
}

} // namespace
} // namespace orvik::test
