// The heat-cost check before an optimisation: the chosen mode's fields must all be numbers, and a
// unit heat price outside 10 to 150 zł/GJ (both limits allowed) is pointed out.
#include "support/OknoTest.h"

#include "app/velu1_kosztyCiepla.h"
#include "platform/ui/Ui.h"

namespace orvik::test {

using namespace velu1;
namespace {

class KosztyCieplaTest : public OknoTest {
protected:
    TForm1& Okno(int sposobOgrzewania)
    {
        TForm1& okno = UtworzOknoGlowne();
        okno.Show();
        Kontrolka(okno, RadioGroup1)->SetItemIndex(sposobOgrzewania);
        return okno;
    }

    // A district-heating tariff whose unit price field reads `cena` (written last, as the
    // tariff fields recompute it).
    static void Cieplownia(TForm1& okno, const std::string& cena)
    {
        for (NazwaEdycji pole : {Edit89, Edit90, Edit91, Edit92, Edit93}) okno.Edyta(pole)->SetText("10");
        okno.Edyta(Edit96)->SetText(cena);
    }

    static void Kotlownia(TForm1& okno, const std::string& cena)
    {
        for (NazwaEdycji pole : {Edit100, Edit101, Edit114, Edit102, Edit103, Edit104, Edit105, Edit106, Edit99, Edit112,
                                 Edit113})
            okno.Edyta(pole)->SetText("1");
        okno.Edyta(Edit111)->SetText(cena);
    }
};

TEST_F(KosztyCieplaTest, UnitPriceLimitsAreExclusive)
{
    struct Przypadek {
        int sposob;
        std::string cena;
        std::string ostrzezenie;  // "" none
    };
    const Przypadek przypadki[] = {
        {0, "10,00", ""},
        {0, "150,00", ""},
        {0, "9,99", "Jednostkowa cena ciepła jest bardzo niska!"},
        {0, "150,01", "Jednostkowa cena ciepła jest bardzo wysoka!"},
        {1, "10", ""},
        {1, "150", ""},
        {1, "-5", "Jednostkowa cena ciepła jest bardzo niska!"},
        {1, "1000", "Jednostkowa cena ciepła jest bardzo wysoka!"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.sposob) + " " + p.cena);
        TForm1& okno = Okno(p.sposob);
        (p.sposob == 0 ? Cieplownia : Kotlownia)(okno, p.cena);
        services.messages->takeShown();

        EXPECT_TRUE(SprawdzKosztyCiepla(okno));
        const auto shown = services.messages->takeShown();
        if (p.ostrzezenie.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].caption, p.sposob == 0 ? "ORVIK - Ciepłownia!" : "ORVIK - Kotłownia!");
            EXPECT_EQ(shown[0].text, p.ostrzezenie);
            EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
        }
        Application->DestroyForms();
    }
}

TEST_F(KosztyCieplaTest, AFieldOfTheChosenModeThatIsNoNumberFailsWithFocusOnItsGroup)
{
    struct Przypadek {
        int sposob;
        NazwaEdycji pole;
        std::string tekst;
        std::string komunikat;
        NazwaRamki ramka;
    };
    const std::string cieplownia = "Błąd - koszty produkcji ciepła - ciepłownia!";
    const std::string kotlownia = "Błąd - koszty produkcji ciepła - lokalna kotłownia!";
    const Przypadek przypadki[] = {
        {0, Edit92, "", cieplownia, GroupBoxC},
        {0, Edit89, "abc", cieplownia, GroupBoxC},
        {0, Edit96, "błąd", cieplownia, GroupBoxC},
        // The fuel use is not priced, but it must be a number all the same.
        {1, Edit101, "", kotlownia, GroupBoxK},
        {1, Edit100, "0.036", kotlownia, GroupBoxK},
        {1, Edit113, "błąd", kotlownia, GroupBoxK},
        {1, Edit111, "", kotlownia, GroupBoxK},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(TekstNazwy(p.pole)) + " " + p.tekst);
        TForm1& okno = Okno(p.sposob);
        (p.sposob == 0 ? Cieplownia : Kotlownia)(okno, "50");
        okno.Edyta(p.pole)->SetText(p.tekst);
        services.messages->takeShown();

        EXPECT_FALSE(SprawdzKosztyCiepla(okno));
        const auto shown = services.messages->takeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "ORVIK - Błąd!");
        EXPECT_EQ(shown[0].text, p.komunikat);
        EXPECT_EQ(shown[0].icon, MsgIcon::Error);
        EXPECT_EQ(okno.ActiveControl(), okno.Ramka(p.ramka));
        Application->DestroyForms();
    }
}

TEST_F(KosztyCieplaTest, OnlyTheChosenModesFieldsAreLookedAt)
{
    TForm1& okno = Okno(0);
    Cieplownia(okno, "50");
    okno.Edyta(Edit101)->SetText("");
    EXPECT_TRUE(SprawdzKosztyCiepla(okno));

    Kontrolka(okno, RadioGroup1)->SetItemIndex(1);
    Kotlownia(okno, "50");
    okno.Edyta(Edit92)->SetText("");
    EXPECT_TRUE(SprawdzKosztyCiepla(okno));
    EXPECT_TRUE(services.messages->takeShown().empty());
}

} // namespace
} // namespace orvik::test
