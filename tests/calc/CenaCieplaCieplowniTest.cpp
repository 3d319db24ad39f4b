#include "calc/CenaCieplaCieplowni.h"
#include "calc/NazwyOknaGlownego.h"

#include "support/PolaWPamieci.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace orvik;

namespace {

// tw 20, tz -20, a tariff of 10 000 + 2 000 zł/(MW·m-c) and 30 + 5 zł/GJ, and a station whose
// only heating month gives Sd = 190 · (20 - 0) = 3800.
struct Taryfa {
    PolaWPamieci pola;
    int sprawdzenia = 0;
    bool stacjaPoprawna = true;
    SprawdzenieStacji sprawdz = [this] {
        ++sprawdzenia;
        return stacjaPoprawna;
    };

    Taryfa()
    {
        pola.teksty = {{velu1::Edit83, "20"}, {velu1::ComboBox1, "-20"}, {velu1::Edit89, "10000"},
                       {velu1::Edit90, "0"},  {velu1::Edit91, "30"},     {velu1::Edit92, "2000"},
                       {velu1::Edit93, "5"},  {velu1::Edit96, "77,77"}};
        for (int m = 0; m < 12; ++m) {
            pola.komorki[{velu1::StringGrid1, m, 0}] = "0";
            pola.komorki[{velu1::StringGrid1, m, 1}] = m == 0 ? "190" : "0";
        }
    }

    std::string cena()
    {
        ObliczCeneCieplowni(pola, sprawdz);
        return pola.tekst(velu1::Edit96);
    }
};

TEST(CenaCieplaCieplowni, WorkedPrices)
{
    struct Przypadek {
        const char* nazwa;
        NazwaEdycji pole;
        const char* tekst;
        const char* oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"12 000 · 40 / (7,2 · 3800) + 35", velu1::Edit90, "0", "52,54"},
        {"a subscription of 100 counts as a power charge of 100", velu1::Edit90, "100", "52,69"},
        {"a power charge of 100 more", velu1::Edit89, "10100", "52,69"},
        {"a fractional internal temperature fails the whole-number degree days", velu1::Edit83, "20,5", "błąd"},
        {"a tariff text that is not a number", velu1::Edit91, "30 zł", "błąd"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Taryfa t;
        t.pola.teksty[p.pole] = p.tekst;
        EXPECT_EQ(t.cena(), p.oczekiwane);
    }
}

// A value beyond any float makes no price, even where Δt 0 or a zero charge would make it no number.
TEST(CenaCieplaCieplowni, ATariffOrTemperatureBeyondAnyFloatIsNoPrice)
{
    const std::vector<std::pair<const char*, std::vector<std::pair<NazwaPola, std::string>>>> przypadki = {
        {"a power charge of 1E39 over a Δt of 0", {{velu1::Edit89, "1E39"}, {velu1::ComboBox1, "20"}}},
        {"a transmission charge of 4E38", {{velu1::Edit92, "4E38"}}},
        {"an outside temperature of -1E39 with no fixed charge",
         {{velu1::ComboBox1, "-1E39"}, {velu1::Edit89, "0"}, {velu1::Edit92, "0"}}},
    };
    for (const auto& [nazwa, teksty] : przypadki) {
        SCOPED_TRACE(nazwa);
        Taryfa t;
        for (const auto& [pole, tekst] : teksty) t.pola.teksty[pole] = tekst;
        EXPECT_EQ(t.cena(), "błąd");
    }
}

TEST(CenaCieplaCieplowni, AnEmptyFieldEmptiesThePriceWithoutCheckingTheStation)
{
    const NazwaPola pola[] = {velu1::Edit83, velu1::ComboBox1, velu1::Edit89, velu1::Edit90,
                              velu1::Edit91, velu1::Edit92,    velu1::Edit93};
    for (NazwaPola pole : pola) {
        SCOPED_TRACE(TekstNazwy(pole));
        Taryfa t;
        t.pola.teksty[pole] = "";
        EXPECT_EQ(t.cena(), "");
        EXPECT_EQ(t.sprawdzenia, 0);
    }
}

TEST(CenaCieplaCieplowni, AFailingStationEmptiesAnEarlierPrice)
{
    Taryfa t;
    ASSERT_EQ(t.cena(), "52,54");
    t.pola.komorki[{velu1::StringGrid1, 4, 1}] = "x";
    t.stacjaPoprawna = false;
    EXPECT_EQ(t.cena(), "");
    EXPECT_EQ(t.sprawdzenia, 2);
}

TEST(CenaCieplaCieplowni, FollowsEveryChangeOfTheStationGrid)
{
    Taryfa t;
    ASSERT_EQ(t.cena(), "52,54");
    t.pola.komorki[{velu1::StringGrid1, 11, 1}] = "190"; // Sd 7600: the fixed part halves
    EXPECT_EQ(t.cena(), "43,77");
}

TEST(CenaCieplaCieplowni, ZeroDegreeDaysEmptyThePriceAndReachTheCaller)
{
    Taryfa t;
    ASSERT_EQ(t.cena(), "52,54");
    t.pola.komorki[{velu1::StringGrid1, 0, 1}] = "0";
    EXPECT_THROW(t.cena(), EZeroDivide);
    EXPECT_EQ(t.pola.tekst(velu1::Edit96), "");

    t.pola.teksty[velu1::Edit96] = "52,54";
    for (NazwaEdycji pole : {velu1::Edit89, velu1::Edit92}) t.pola.teksty[pole] = "0";
    EXPECT_THROW(t.cena(), EInvalidOp); // 0 / 0
    EXPECT_EQ(t.pola.tekst(velu1::Edit96), "");
}

} // namespace
