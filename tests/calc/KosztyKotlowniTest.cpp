#include "calc/KosztyKotlowni.h"

#include "calc/Paliwa.h"
#include "support/PolaWPamieci.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace orvik;

namespace {

// The boiler-house group as the window wires it: a write that changes a field's text runs that
// field's change handler, so the chain follows as on screen.
class GrupaKotlowni : public PolaWPamieci {
public:
    GrupaKotlowni()
    {
        for (NazwaPola pole : {velu1::Edit100, velu1::Edit101, velu1::Edit114, velu1::Edit113, velu1::Edit111})
            teksty[pole] = "";
        for (const auto& pozycja : PozycjeKosztowKotlowni) teksty[pozycja.pole] = "";
    }

    void ustawTekst(NazwaPola pole, const std::string& tekst) override
    {
        if (teksty.at(pole) == tekst) return;
        teksty[pole] = tekst;
        if (pole == velu1::Edit100 || pole == velu1::Edit101) ObliczZuzycieCiepla(*this);
        else if (pole == velu1::Edit113 || pole == velu1::Edit114) ObliczCeneCiepla(*this);
        else if (pozycjaKosztu(pole)) SumujKosztyKotlowni(*this);
    }

private:
    static bool pozycjaKosztu(NazwaPola pole)
    {
        for (const auto& pozycja : PozycjeKosztowKotlowni)
            if (pozycja.pole == pole) return true;
        return false;
    }
};

TEST(KosztyKotlowni, FuelUseFromHeatUseRewritesTheHeatUse)
{
    GrupaKotlowni okno;
    okno.ustawTekst(velu1::Edit100, std::string(Paliwa[0].wartoscOpalowa)); // gas
    okno.ustawTekst(velu1::Edit114, "100");
    ObliczZuzyciePaliwa(okno);
    EXPECT_EQ(okno.tekst(velu1::Edit101), "2777,778");
    EXPECT_EQ(okno.tekst(velu1::Edit114), "100,00"); // 0,036 · 2777,778
}

TEST(KosztyKotlowni, CostItemsSumIntoActualCostsAndUnitPrice)
{
    GrupaKotlowni okno;
    okno.ustawTekst(velu1::Edit102, "1000");
    okno.ustawTekst(velu1::Edit99, "500");
    EXPECT_EQ(okno.tekst(velu1::Edit113), "1500,00");
    EXPECT_EQ(okno.tekst(velu1::Edit111), ""); // no heat use yet
    okno.ustawTekst(velu1::Edit114, "100");
    EXPECT_EQ(okno.tekst(velu1::Edit111), "15,00");

    okno.ustawTekst(velu1::Edit105, "abc");
    EXPECT_EQ(okno.tekst(velu1::Edit113), "błąd");
    EXPECT_EQ(okno.tekst(velu1::Edit111), "");
}

// A cost item beyond any float leaves the annual costs and the unit price with no value, and the
// item is the one named; a sum that only grows beyond it names the item that took it there.
TEST(KosztyKotlowni, ACostSumBeyondAnyFloatShowsNoValueAndNamesTheItem)
{
    struct Przypadek {
        std::vector<std::pair<NazwaEdycji, const char*>> pozycje;
        const char* suma;
        std::optional<NazwaEdycji> przepelniona;
    };
    std::vector<Przypadek> przypadki;
    for (const auto& pozycja : PozycjeKosztowKotlowni)
        for (const char* tekst : {"1E39", "4E38", "-1E39"}) przypadki.push_back({{{pozycja.pole, tekst}}, "", pozycja.pole});
    przypadki.push_back({{{velu1::Edit102, "3E38"}, {velu1::Edit99, "1"}, {velu1::Edit112, "3E38"}}, "", velu1::Edit112});
    przypadki.push_back({{{velu1::Edit102, "1E39"}, {velu1::Edit105, "abc"}}, "błąd", velu1::Edit102});
    przypadki.push_back({{{velu1::Edit102, "1800"}, {velu1::Edit103, "200"}}, "2000,00", std::nullopt});
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(TekstNazwy(p.pozycje.back().first) + std::string(" ") + p.pozycje.back().second);
        GrupaKotlowni okno;
        okno.ustawTekst(velu1::Edit114, "100");
        okno.ustawTekst(velu1::Edit102, "500");
        ASSERT_EQ(okno.tekst(velu1::Edit111), "5,00");
        for (const auto& [pole, tekst] : p.pozycje) EXPECT_NO_THROW(okno.ustawTekst(pole, tekst));
        EXPECT_EQ(okno.tekst(velu1::Edit113), p.suma);
        EXPECT_EQ(okno.tekst(velu1::Edit111), p.przepelniona ? "" : "20,00");
        EXPECT_EQ(PozycjaPrzepelniajacaKoszty(okno), p.przepelniona);
    }
}

TEST(KosztyKotlowni, TypedFuelUseFillsHeatUseThenPrice)
{
    GrupaKotlowni okno;
    okno.ustawTekst(velu1::Edit102, "840");
    okno.ustawTekst(velu1::Edit100, "42");
    okno.ustawTekst(velu1::Edit101, "2");
    EXPECT_EQ(okno.tekst(velu1::Edit114), "84,00");
    EXPECT_EQ(okno.tekst(velu1::Edit111), "10,00");

    // Changing the fuel empties the fuel use, and with it the heat use and the price.
    okno.ustawTekst(velu1::Edit101, "");
    EXPECT_EQ(okno.tekst(velu1::Edit114), "");
    EXPECT_EQ(okno.tekst(velu1::Edit111), "");
}

TEST(KosztyKotlowni, EmptyOrBadInputsEmptyTheDerivedField)
{
    struct Przypadek {
        const char* cieplo;
        const char* wartoscOpalowa;
    };
    for (const auto& p : {Przypadek{"", "42"}, Przypadek{"100", ""}, Przypadek{"abc", "42"}, Przypadek{"100", "4,2,"}}) {
        SCOPED_TRACE(std::string(p.cieplo) + " / " + p.wartoscOpalowa);
        PolaWPamieci pola;
        pola.teksty = {{velu1::Edit114, p.cieplo}, {velu1::Edit100, p.wartoscOpalowa}, {velu1::Edit101, "7,000"},
                       {velu1::Edit113, "500"}};
        ObliczZuzyciePaliwa(pola);
        EXPECT_EQ(pola.tekst(velu1::Edit101), "");
        pola.teksty[velu1::Edit101] = p.cieplo;
        ObliczZuzycieCiepla(pola);
        EXPECT_EQ(pola.tekst(velu1::Edit114), "");
    }
}

TEST(KosztyKotlowni, ZeroCalorificValueKeepsTheFuelUse)
{
    PolaWPamieci pola;
    pola.teksty = {{velu1::Edit114, "100"}, {velu1::Edit100, "0"}, {velu1::Edit101, "7,000"}};
    ObliczZuzyciePaliwa(pola);
    EXPECT_EQ(pola.tekst(velu1::Edit101), "7,000");
    pola.teksty[velu1::Edit114] = "0";
    EXPECT_THROW(ObliczZuzyciePaliwa(pola), EInvalidOp);
    EXPECT_EQ(pola.tekst(velu1::Edit101), "7,000");
}

TEST(KosztyKotlowni, AResultBeyondSinglePrecisionIsEmptiedNotShownAsInf)
{
    PolaWPamieci pola;
    pola.teksty = {{velu1::Edit113, "1e30"}, {velu1::Edit114, "1e-20"}, {velu1::Edit100, "1e30"},
                   {velu1::Edit101, "1e30"}, {velu1::Edit111, "1"}};
    ObliczCeneCiepla(pola);
    EXPECT_EQ(pola.tekst(velu1::Edit111), "");
    ObliczZuzycieCiepla(pola);
    EXPECT_EQ(pola.tekst(velu1::Edit114), "");
    pola.teksty = {{velu1::Edit114, "1e30"}, {velu1::Edit100, "1e-20"}, {velu1::Edit101, "7,000"}};
    ObliczZuzyciePaliwa(pola);
    EXPECT_EQ(pola.tekst(velu1::Edit101), "");
}

TEST(KosztyKotlowni, UnitPriceOverZeroHeatUseIsEmptied)
{
    for (const char* cieplo : {"0", "0,00"}) {
        PolaWPamieci pola;
        pola.teksty = {{velu1::Edit113, "1500,00"}, {velu1::Edit114, cieplo}, {velu1::Edit111, "15,00"}};
        ObliczCeneCiepla(pola);
        EXPECT_EQ(pola.tekst(velu1::Edit111), "");
        pola.teksty[velu1::Edit113] = "0";
        ObliczCeneCiepla(pola);
        EXPECT_EQ(pola.tekst(velu1::Edit111), "");
    }
}

} // namespace
