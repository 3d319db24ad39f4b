// The tab "Optymalizacja przegród": its page tree on a new main window, and how the set-up after
// the optimisation window titles and shows the pages of the chosen partitions.
#include "support/OknoTest.h"

#include "app/ZakladkaOptymalizacji.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

using namespace velu1;

const char* const StronyRodzajow[] = {"TabSheet5", "TabSheet13", "TabSheet14", "TabSheet15",
                                      "TabSheet16", "TabSheet17", "TabSheet18"};

class ZakladkaOptymalizacjiTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        glowne = &UtworzOknoGlowne();
    }

    TForm1* glowne = nullptr;

    TTabSheet* Strona(const std::string& nazwa) const { return PoNazwie<TTabSheet>(*glowne, nazwa); }
    std::string Ramka(const std::string& nazwa) const { return PoNazwie<TGroupBox>(*glowne, nazwa)->Caption(); }

    // The names of the pages shown, among the kind pages and the 51 leaf pages.
    std::vector<std::string> Widoczne() const
    {
        std::vector<std::string> strony(std::begin(StronyRodzajow), std::end(StronyRodzajow));
        for (const auto& s : PrzegrodyDoOptymalizacji()) strony.push_back(TekstNazwy(s.wyniki.zakladka));
        std::sort(strony.begin(), strony.end());
        strony.erase(std::unique(strony.begin(), strony.end()), strony.end());
        std::erase_if(strony, [this](const std::string& s) { return !Strona(s)->TabVisible(); });
        return strony;
    }

    // The set-up with these slots (1-based, page order) ticked, their input pages shown but those
    // of `ukryte`.
    void Przygotuj(const std::vector<int>& zaznaczone, const std::vector<int>& ukryte = {})
    {
        WyborPrzegrod wybor;
        wybor.stronaWidoczna.fill(true);
        for (int numer : zaznaczone) wybor.zaznaczona.at(numer - 1) = true;
        for (int numer : ukryte) wybor.stronaWidoczna.at(numer - 1) = false;
        PrzygotujZakladkiWynikow(*glowne, wybor);
    }
};

TEST_F(ZakladkaOptymalizacjiTest, HoldsTheSevenKindPagesInOrderHiddenWithTheTab)
{
    TForm1& okno = *glowne;
    EXPECT_FALSE(okno.TabSheet4->TabVisible());
    auto* rodzaje = PoNazwie<TPageControl>(okno, "PageControl2");
    ASSERT_EQ(rodzaje->PageCount(), 7);
    const char* const podpisy[] = {"Ściany zewnętrzne",
                                   "Okna i drzwi",
                                   "Dach / stropodach / taras",
                                   "Strop nad piwnicą nieogrzewaną",
                                   "Podłoga na gruncie w piwnicy - I strefa",
                                   "Ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem",
                                   "Strop nad przejazdem"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rodzaje->Pages(i)->Name(), StronyRodzajow[i]);
        EXPECT_EQ(rodzaje->Pages(i)->Caption(), podpisy[i]);
    }
    // Window rows 1 to 7, then row 8 on an older page, then rows 9 to 32.
    auto* okna = PoNazwie<TPageControl>(okno, "PageControl5");
    ASSERT_EQ(okna->PageCount(), 32);
    EXPECT_EQ(okna->Pages(6)->Name(), "TabSheet12");
    EXPECT_EQ(okna->Pages(7)->Name(), "TabSheet23");
    EXPECT_EQ(okna->Pages(8)->Name(), "TabSheet41");
    EXPECT_EQ(okna->Pages(31)->Name(), "TabSheet64");
}

TEST_F(ZakladkaOptymalizacjiTest, EveryPageStartsWithItsNumberOrOrientation)
{
    TForm1& okno = *glowne;
    struct Przypadek {
        const char* strona;
        const char* stronaRodzaju; // its page control's kind page
        const char* podpis;
        const char* ramka;
        const char* podpisRamki;
    };
    const Przypadek przypadki[] = {
        {"TabSheet29", "TabSheet5", "1", "GroupBox14", "Określenie optymalnego oporu cieplnego - Ściany zewnętrzne - 1"},
        {"TabSheet7", "TabSheet13", "W", "GroupBox46", "Określenie optymalnego usprawnienia dotyczącego okien i drzwi - W"},
        {"TabSheet41", "TabSheet13", "9", "GroupBox59", "Określenie optymalnego usprawnienia dotyczącego okien i drzwi - 9"},
        {"TabSheet27", "TabSheet14", "4", "GroupBox55", "Określenie optymalnego oporu cieplnego - Dach / stropodach / taras - 4"},
        {"TabSheet37", "TabSheet15", "2", "GroupBox56",
         "Określenie optymalnego oporu cieplnego - Strop nad piwnicą nieogrzewaną - 2"},
        {"TabSheet39", "TabSheet17", "2", "GroupBox57",
         "Określenie optymalnego oporu cieplnego - Ściany pom. ogrz. w piwnicy styk. się z gruntem - 2"},
        // The basement floor and the passage ceiling have their kind page as their page.
        {"TabSheet16", nullptr, "Podłoga na gruncie w piwnicy - I strefa", "GroupBox28",
         "Określenie optymalnego oporu cieplnego - Podłoga na gruncie w piwnicy - I strefa"},
        {"TabSheet18", nullptr, "Strop nad przejazdem", "GroupBox30",
         "Określenie optymalnego oporu cieplnego - Strop nad przejazdem"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.strona);
        TTabSheet* strona = Strona(p.strona);
        EXPECT_EQ(strona->Caption(), p.podpis);
        EXPECT_EQ(Ramka(p.ramka), p.podpisRamki);
        EXPECT_EQ(PoNazwie<TGroupBox>(okno, p.ramka)->Parent(), strona);
        if (p.stronaRodzaju) EXPECT_EQ(strona->PageControl()->Parent(), Strona(p.stronaRodzaju));
        else EXPECT_EQ(strona->PageControl()->Name(), "PageControl2");
    }
}

TEST_F(ZakladkaOptymalizacjiTest, EverySlotHasItsValuesCriterionAndTwoGridsOfSixColumns)
{
    TForm1& okno = *glowne;
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        SCOPED_TRACE(TekstNazwy(s.wyniki.zakladka));
        const StronaWynikow& w = s.wyniki;
        auto* warianty = Kontrolka(okno, w.siatkaWariantow);
        auto* wybrany = Kontrolka(okno, w.siatkaWybranego);
        EXPECT_EQ(std::pair(warianty->ColCount(), warianty->RowCount()), std::pair(6, 14));
        EXPECT_EQ(std::pair(wybrany->ColCount(), wybrany->RowCount()), std::pair(6, 1));
        EXPECT_EQ(std::pair(warianty->FixedCols(), warianty->FixedRows()), std::pair(0, 0));
        EXPECT_FALSE(warianty->Enabled());
        // Everything of a page is on it.
        for (const TControl* c : {static_cast<const TControl*>(warianty), static_cast<const TControl*>(wybrany)})
            EXPECT_EQ(c->Parent(), Strona(TekstNazwy(w.zakladka)));

        EXPECT_EQ(Kontrolka(okno, w.kryterium)->Caption(), "SPBT");
        EXPECT_EQ(Kontrolka(okno, w.jednostkaKryterium)->Caption(), "[lata]");
        const std::vector<std::string> poczatkowe =
            s.jestOknem() ? std::vector<std::string>{"0,00", "0,00", "0,00", "0", "0"}
                          : std::vector<std::string>{"0,00", "0,000", "0", "0"};
        ASSERT_EQ(w.wartosci.size(), poczatkowe.size());
        for (std::size_t i = 0; i < poczatkowe.size(); ++i) EXPECT_EQ(Kontrolka(okno, w.wartosci[i])->Caption(), poczatkowe[i]);
        if (!s.jestOknem()) {
            EXPECT_EQ(Kontrolka(okno, w.podpisTz)->Caption(), "tz  =");
        }
    }
    EXPECT_EQ(SprawdzFormularz(okno, TabelaZakladkiOptymalizacji()), std::vector<std::string>{});
}

TEST_F(ZakladkaOptymalizacjiTest, ShowsTheTickedSlotsWhosePagesTheUserSaw)
{
    struct Przypadek {
        const char* co;
        std::vector<int> zaznaczone, ukryte;
        std::vector<std::string> widoczne;
    };
    const Przypadek przypadki[] = {
        {"wall 3", {3}, {}, {"TabSheet31", "TabSheet5"}},
        {"window row 9", {17}, {}, {"TabSheet13", "TabSheet41"}},
        {"window row 8 on its own page", {16}, {}, {"TabSheet13", "TabSheet23"}},
        // A ticked slot whose input page is hidden: its kind shows, its page does not.
        {"roof 2 with its input page hidden", {42}, {42}, {"TabSheet14"}},
        {"the floor with its input page hidden", {47}, {47}, {}},
        {"the floor and the passage ceiling", {47, 51}, {}, {"TabSheet16", "TabSheet18"}},
        {"basement wall 3 and ceiling 2", {46, 50}, {}, {"TabSheet15", "TabSheet17", "TabSheet37", "TabSheet40"}},
        // A shown page with no tick shows nothing.
        {"a hidden slot beside an unticked one", {1}, {1}, {"TabSheet5"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        Przygotuj(p.zaznaczone, p.ukryte);
        std::vector<std::string> oczekiwane = p.widoczne;
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(Widoczne(), oczekiwane);
    }
}

TEST_F(ZakladkaOptymalizacjiTest, WithNothingTickedHidesEveryPage)
{
    Przygotuj({3, 17});
    Przygotuj({});
    EXPECT_EQ(Widoczne(), std::vector<std::string>{});
}

TEST_F(ZakladkaOptymalizacjiTest, TitlesThePagesAfterTheDescriptionsAsTheyAreNow)
{
    TForm1& okno = *glowne;
    okno.Edyta(Edit138)->SetText("Parter");
    okno.Lista(ComboBox5)->SetItemIndex(1);
    okno.Edyta(Edit174)->SetText("2");
    okno.Edyta(Edit139)->SetText("");
    okno.Edyta(Edit172)->SetText("Piwnica");
    Przygotuj({1});

    EXPECT_EQ(Strona("TabSheet29")->Caption(), "Parter");
    EXPECT_EQ(Ramka("GroupBox14"), "Określenie optymalnego oporu cieplnego - Ściany zewnętrzne - Parter");
    EXPECT_EQ(Strona("TabSheet7")->Caption(), "W - 2");
    EXPECT_EQ(Ramka("GroupBox46"), "Określenie optymalnego oporu cieplnego - Okna i drzwi - W - 2");
    EXPECT_EQ(Strona("TabSheet30")->Caption(), "");
    EXPECT_EQ(Ramka("GroupBox19"), "Określenie optymalnego oporu cieplnego - Ściany zewnętrzne - ");
    EXPECT_EQ(Ramka("GroupBox58"), "Określenie optymalnego oporu cieplnego - Ściany pom. ogrz. w piwnicy styk. się z gruntem - Piwnica");
    // The floor and the passage ceiling keep their own titles.
    EXPECT_EQ(Strona("TabSheet16")->Caption(), "Podłoga na gruncie w piwnicy - I strefa");
    EXPECT_EQ(Ramka("GroupBox30"), "Określenie optymalnego oporu cieplnego - Strop nad przejazdem");

    okno.Edyta(Edit138)->SetText("Piętro");
    Przygotuj({1});
    EXPECT_EQ(Strona("TabSheet29")->Caption(), "Piętro");
}

} // namespace
} // namespace orvik::test
