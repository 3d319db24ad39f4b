// The tab "Obliczenie E" as the user meets it: every result control in its group with its caption
// and unit level with it, empty until a calculation; and the calculation run on the real main
// window, from a small building typed into the input fields, through the snapshot.
#include "support/Etykiety.h"
#include "support/OknoTest.h"

#include "app/velu1_oblicz.h"
#include "calc/DaneObliczen.h"
#include "platform/ui/Ui.h"

#include <string>
#include <vector>

namespace orvik::test {

using namespace velu1;
namespace {

struct Wynik {
    NazwaEdycji nazwa;
    std::string grupa;
    std::string podpis;
    std::string jednostka;
};

const std::string Geometria = "Dane geometryczne budynku";
const std::string Bilans = "Qh = Qt + Qv - 0,9 * (Qs + Qi) ";

// The result fields as the description of the tab gives them.
const std::vector<Wynik>& PolaWynikow()
{
    static const std::vector<Wynik> pola = {
        {Edit108, Geometria, "Kubatura ogrzewana:", "m³"},
        {Edit109, Geometria, "Pole powierzchni przegród zewnętrznych:", "m²"},
        {Edit110, Geometria, "Współczynnik kształtu:", "1/m"},
        {Edit84, Bilans, "Łączne straty ciepła przez przenikanie w sezonie grzewczym, Qt", "GJ"},
        {Edit88, Bilans, "Straty ciepła na podgrzanie powietrza wentylacyjnego w sezonie grzewczym, Qv", "GJ"},
        {Edit94, Bilans, "Łączne straty ciepła", "GJ"},
        {Edit95, Bilans, "Zyski ciepła od promieniowania słonecznego w sezonie grzewczym, Qs", "GJ"},
        {Edit98, Bilans, " Wewnętrzne zyski ciepła w sezonie grzewczym, Qi", "GJ"},
        {Edit115, Bilans, "Łączne zyski ciepła", "GJ"},
        {Edit116, Bilans, "Sezonowe zapotrzebowanie na ciepło do ogrzewania, Qh", "GJ"},
        {Edit97, Bilans, "Wskaźnik sezonowego zapotrzebowania na ciepło do ogrzewania budynku, E", "kWh/(m³·a)"},
    };
    return pola;
}

class ZakladkaETest : public OknoTest {};

TEST_F(ZakladkaETest, EveryResultFieldStandsInItsGroupBetweenCaptionAndUnitEmptyAndReadOnly)
{
    TForm1& okno = UtworzOknoGlowne();
    for (const Wynik& w : PolaWynikow()) {
        SCOPED_TRACE(TekstNazwy(w.nazwa));
        TEdit* pole = okno.Edyta(w.nazwa);
        EXPECT_EQ(Grupa(pole), w.grupa);
        EXPECT_EQ(pole->Text(), "");
        EXPECT_TRUE(pole->ReadOnly());
        pole->UserType("1");
        EXPECT_EQ(pole->Text(), "");
        EXPECT_TRUE(EtykietaObok(pole, w.podpis, true)) << w.podpis;
        EXPECT_TRUE(EtykietaObok(pole, w.jednostka, false)) << w.jednostka;
    }
}

TEST_F(ZakladkaETest, TransmissionGridHasOneRowPerPartitionKindWithItsCaption)
{
    TForm1& okno = UtworzOknoGlowne();
    TStringGrid* sg2 = okno.Siatka(SG2);
    EXPECT_EQ(Grupa(sg2), Bilans);
    ASSERT_EQ(sg2->ColCount(), 1);
    ASSERT_EQ(sg2->RowCount(), 9);
    EXPECT_EQ(sg2->FixedCols(), 0);
    EXPECT_EQ(sg2->FixedRows(), 0);
    EXPECT_FALSE(sg2->Editing());
    const std::string rodzaje[] = {
        "Ściany zewnętrzne",
        "Okna i drzwi",
        "Dach / stropodach / taras",
        "Strop nad piwnicą nieogrzewaną",
        "Ściany oddzielajace pom. ogrzewane od nieogrzewanych",
        "Podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - I strefa",
        "Podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - II strefa",
        "Ściany pom. ogrzew. w piwnicy stykające się z gruntem",
        "Strop nad przejazdem",
    };
    // The cells begin below the grid's frame, one row height apart.
    const int gora = sg2->Top() + (sg2->Height() - 9 * sg2->DefaultRowHeight()) / 2;
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(sg2->Cells(0, r), "") << r;
        EXPECT_TRUE(EtykietaObok(sg2, gora + r * sg2->DefaultRowHeight(), sg2->DefaultRowHeight(),
                                 rodzaje[r], true))
            << rodzaje[r];
    }
    // The heading over the grid, with the grid's unit.
    const int naglowek = sg2->Top() - 24;
    EXPECT_TRUE(EtykietaObok(sg2, naglowek, 24, "Straty ciepła przez przenikanie w sezonie grzewczym, Qt", true));
    EXPECT_TRUE(EtykietaObok(sg2, naglowek, 24, "GJ", false));
}

TEST_F(ZakladkaETest, TabStartsHiddenWithGeometryFirstAndTheVerdictAwaitingACalculation)
{
    TForm1& okno = UtworzOknoGlowne();
    EXPECT_FALSE(okno.TabSheet2->TabVisible());
    EXPECT_EQ(okno.TabSheet2->Caption(), "Obliczenie E");

    auto* przewijanie = dynamic_cast<TScrollBox*>(okno.FindComponent("ScrollBox3"));
    ASSERT_NE(przewijanie, nullptr);
    EXPECT_EQ(przewijanie->Parent(), okno.TabSheet2);
    TGroupBox* geometria = okno.Ramka(GroupBox8);
    EXPECT_EQ(geometria->Caption(), Geometria);
    EXPECT_EQ(geometria->Parent(), przewijanie);
    // GroupBox8 heads the tab; the others follow below it without overlapping.
    std::vector<const TControl*> grupy;
    for (int i = 0; i < przewijanie->ControlCount(); ++i) grupy.push_back(przewijanie->Controls(i));
    ASSERT_EQ(grupy.size(), 3u);
    for (const TControl* g : grupy) {
        if (g == geometria) continue;
        EXPECT_GE(g->Top(), geometria->Top() + geometria->Height()) << g->Name();
    }
    const TControl* sprawdzenie = okno.Etykieta(Label78)->Parent();
    EXPECT_GE(sprawdzenie->Top(), okno.Edyta(Edit97)->Parent()->Top() + okno.Edyta(Edit97)->Parent()->Height());

    TLabel* porownanie = okno.Etykieta(Label76);
    TLabel* werdykt = okno.Etykieta(Label78);
    EXPECT_EQ(porownanie->Caption(), "=");
    EXPECT_EQ(werdykt->Caption(), "spełnienie warunku");
    EXPECT_EQ(Grupa(porownanie), "Sprawdzenie wymagań");
    EXPECT_EQ(Grupa(werdykt), "Sprawdzenie wymagań");
    EXPECT_TRUE(ZawieraEtykiete(okno.Edyta(Edit84)->Parent(), "Straty ciepła przez przenikanie w sezonie grzewczym, Qt"));
}

// Every control of the tab lies inside its group and clear of the others, captions included, so
// a caption too long for its column or a wrong row in the table shows here.
TEST_F(ZakladkaETest, NothingOnTheTabCoversAnotherOrLeavesItsGroup)
{
    TForm1& okno = UtworzOknoGlowne();
    auto* przewijanie = dynamic_cast<TScrollBox*>(okno.FindComponent("ScrollBox3"));
    ASSERT_NE(przewijanie, nullptr);
    int sprawdzone = 0;
    for (int g = 0; g < przewijanie->ControlCount(); ++g) {
        auto* grupa = dynamic_cast<const TWinControl*>(przewijanie->Controls(g));
        ASSERT_NE(grupa, nullptr);
        for (int i = 0; i < grupa->ControlCount(); ++i) {
            const TControl* a = grupa->Controls(i);
            EXPECT_LE(a->Left() + a->Width(), grupa->Width()) << a->Name() << " " << i;
            EXPECT_LE(a->Top() + a->Height(), grupa->Height()) << a->Name() << " " << i;
            for (int j = i + 1; j < grupa->ControlCount(); ++j) {
                const TControl* b = grupa->Controls(j);
                const bool rozlaczne = a->Left() + a->Width() <= b->Left() || b->Left() + b->Width() <= a->Left() ||
                                       a->Top() + a->Height() <= b->Top() || b->Top() + b->Height() <= a->Top();
                EXPECT_TRUE(rozlaczne) << grupa->Name() << ": " << i << " and " << j;
            }
            ++sprawdzone;
        }
    }
    EXPECT_GT(sprawdzone, 40);
}

class ObliczETest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        daneObliczen = TDaneObliczen{};
    }

    // What the validation before OBLICZ does to the optional numbers left empty.
    static void WypelnijPustePolaZerami(TWinControl* w)
    {
        for (int i = 0; i < w->ControlCount(); ++i) {
            TControl* c = w->Controls(i);
            if (auto* pole = dynamic_cast<TEdit*>(c); pole && pole->Text().empty()) pole->SetText("0");
            else if (auto* kontener = dynamic_cast<TWinControl*>(c)) WypelnijPustePolaZerami(kontener);
        }
    }

    // One external wall of 100 m² at U 0,3 and nothing else; every month of the station with
    // te 0 °C, 190 heating days in all, so Sd = 190 · (20 − 0) = 3800.
    static void WpiszBudynek(TForm1& okno, const std::string& kubatura)
    {
        okno.Edyta(Edit16)->UserType(kubatura);
        okno.Edyta(Edit17)->UserType("100");
        okno.Edyta(Edit18)->UserType("0,3");
        // The walls' total is the running total's to write as the area is typed.
        okno.Edyta(Edit33)->SetText("100");
        okno.Edyta(Edit87)->UserType("0");
        const char* dni[] = {"31", "28", "31", "30", "0", "0", "0", "0", "0", "10", "30", "30"};
        // As choosing a station from the catalogue writes its grid.
        TStringGrid* stacja = okno.Siatka(StringGrid1);
        for (int m = 0; m < 12; ++m) {
            stacja->SetCells(m, 0, "0");
            stacja->SetCells(m, 1, dni[m]);
        }
        WypelnijPustePolaZerami(okno.TabSheet1);
    }
};

struct Przypadek {
    const char* nazwa;
    bool dokladna;
    const char* kubatura;
    const char* qt;        // SG2 row 0 and Edit84
    const char* av;        // Edit110
    const char* e;         // Edit97
    const char* porownanie;
    const char* werdykt;
    TColor kolor;
};

TEST_F(ObliczETest, SmallBuildingTypedIntoTheWindowGivesItsFiguresAndVerdict)
{
    const Przypadek przypadki[] = {
        // 0,36 · 100 · 0,3 = 10,8; E = 10,8 / 500 / 0,0036 = 6,00; A/V 0,20 gives E0 29,00.
        {"simplified, fulfilled", false, "500", "10,8", "0,20", "6,00", "6,00 <= 29,00", "Wymagania prawne są spełnione!",
         clBlack},
        // E = 10,8 / 50 / 0,0036 = 60,00 above E0 37,40 of A/V 2,00.
        {"simplified, not fulfilled", false, "50", "10,8", "2,00", "60,00", "60,00 >= 37,40",
         "Wymagania prawne nie są spełnione!", clRed},
        // 8,64 · 30 · 10⁻⁵ · 3800 = 9,85 shown 9,8; E = 9,8 / 500 / 0,0036 = 5,44.
        {"detailed at Sd 3800", true, "500", "9,8", "0,20", "5,44", "5,44 <= 29,00", "Wymagania prawne są spełnione!",
         clBlack},
    };
    // One window for all: each run overwrites the last one's figures and verdict colour.
    TForm1& okno = UtworzOknoGlowne();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        okno.Dokladna->SetChecked(p.dokladna);
        okno.Uproszczona->SetChecked(!p.dokladna);
        WpiszBudynek(okno, p.kubatura);

        okno.Obliczenia().ZbierzDaneObliczen();
        okno.Obliczenia().ObliczE();

        EXPECT_EQ(okno.Edyta(Edit108)->Text(), p.kubatura);
        EXPECT_EQ(okno.Edyta(Edit109)->Text(), "100");
        EXPECT_EQ(okno.Edyta(Edit110)->Text(), p.av);
        EXPECT_EQ(okno.Siatka(SG2)->Cells(0, 0), p.qt);
        for (int r = 1; r < 9; ++r) EXPECT_EQ(okno.Siatka(SG2)->Cells(0, r), "0,0") << r;
        EXPECT_EQ(okno.Edyta(Edit84)->Text(), p.qt);
        for (NazwaEdycji zero : {Edit88, Edit95, Edit98, Edit115}) EXPECT_EQ(okno.Edyta(zero)->Text(), "0,0") << TekstNazwy(zero);
        EXPECT_EQ(okno.Edyta(Edit94)->Text(), p.qt);
        EXPECT_EQ(okno.Edyta(Edit116)->Text(), p.qt);
        EXPECT_EQ(okno.Edyta(Edit97)->Text(), p.e);
        EXPECT_EQ(okno.Etykieta(Label76)->Caption(), p.porownanie);
        EXPECT_EQ(okno.Etykieta(Label78)->Caption(), p.werdykt);
        EXPECT_EQ(okno.Etykieta(Label78)->Font().Color(), p.kolor);
    }
}

} // namespace
} // namespace orvik::test
