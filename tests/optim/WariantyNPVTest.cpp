// Insulation by net present value on a plain table: the discount sum, the optimum and where it
// lands in the grid, the rows around it, and the "tz" entry that only SPBT shows.
#include "optim/obliczenia/WariantyNPV.h"

#include "optim/obliczenia/WariantySPBT.h"
#include "platform/base/Errors.h"
#include "support/OptymalizacjaTestowa.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

TParametryEkonomiczne Ekonomia(float r, float g) { return {r, g}; }

// λ 0,031, F 160 zł/m², M 230 zł/m³, 30 years, tw 20.
TParametryDociepleniaNPV Sciana(std::int32_t lata = 30)
{
    TParametryDociepleniaNPV p;
    p.lambdaDocieplenia = 0.031f;
    p.kosztStaly = 160;
    p.kosztMaterialu = 230;
    p.liczbaLat = lata;
    p.tw = 20;
    return p;
}

struct PrzypadekSumy {
    float r, g;
    std::int32_t lata;
    float suma;
};

void PrintTo(const PrzypadekSumy& c, std::ostream* os) { *os << "r " << c.r << " g " << c.g << " n " << c.lata; }

class SumaDyskontowaTest : public ::testing::TestWithParam<PrzypadekSumy> {};

TEST_P(SumaDyskontowaTest, SumsTheDiscountedYears)
{
    const auto& c = GetParam();
    EXPECT_NEAR(SumaDyskontowa(Ekonomia(c.r, c.g), c.lata), c.suma, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, SumaDyskontowaTest,
                         ::testing::Values(PrzypadekSumy{5, 0, 2, 1.8594f},   // 1/1,05 + 1/1,1025
                                           PrzypadekSumy{8, 8, 30, 30},        // r = g: every year counts 1
                                           PrzypadekSumy{8, 2, 30, 13.9399f}, // Σ (1,02/1,08)^i, i = 1..30
                                           PrzypadekSumy{8, 2, 0, 0},
                                           PrzypadekSumy{8, 2, -1, 0}));

TEST(SumaDyskontowaBledyTest, NeverAnInfinity)
{
    EXPECT_THROW(SumaDyskontowa(Ekonomia(0, 1e6f), 100), EInvalidOp);
    EXPECT_THROW(SumaDyskontowa(Ekonomia(-100, 0), 1), EZeroDivide);
}

struct PrzypadekUkladu {
    float gruboscOptymalna;
    std::int64_t grubosc, pierwsza;
    int wiersz;
};

void PrintTo(const PrzypadekUkladu& c, std::ostream* os) { *os << "d_opt " << c.gruboscOptymalna; }

// d = round(100 · d_opt) cm; the rows start 7 cm below it, at 1 cm at the least, and the chosen
// row is d's.
class UkladWariantowTest : public ::testing::TestWithParam<PrzypadekUkladu> {};

TEST_P(UkladWariantowTest, PlacesTheOptimumInTheGrid)
{
    const auto& c = GetParam();
    const UkladWariantowNPV uklad = UkladWariantow(c.gruboscOptymalna);
    EXPECT_EQ(uklad.grubosc, c.grubosc);
    EXPECT_EQ(uklad.pierwszaGrubosc, c.pierwsza);
    EXPECT_EQ(uklad.wybranyWiersz, c.wiersz);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, UkladWariantowTest,
                         ::testing::Values(PrzypadekUkladu{0.074f, 7, 1, 6},
                                           PrzypadekUkladu{0.125f, 12, 5, 7}, // a half to the even neighbour
                                           PrzypadekUkladu{0.135f, 14, 7, 7},
                                           PrzypadekUkladu{0.08f, 8, 1, 7},
                                           PrzypadekUkladu{0.01f, 1, 1, 0},
                                           PrzypadekUkladu{0.005f, 0, 1, 0}, // below 1 cm: row 0
                                           PrzypadekUkladu{-0.0258f, -3, 1, 0}));

TEST(UkladWariantowBledyTest, CentimetresBeyond32BitsAreAnInvalidOperation)
{
    EXPECT_EQ(UkladWariantow(2.1e7f).grubosc, 2100000000);
    EXPECT_THROW(UkladWariantow(2.2e7f), EInvalidOp);
    EXPECT_THROW(UkladWariantow(-2.2e7f), EInvalidOp);
}

class WariantyNPVTest : public ::testing::Test {
protected:
    OknoOptymalizacji t;
    TDaneObliczen dane;

    void SetUp() override
    {
        t.okno.indeksy[velu1::RadioGroup1] = 0;
        dane.kosztJednostkowyCieplownia = "40";
        dane.kosztJednostkowyKotlownia = "55,5";
    }

    void oblicz(const TParametryDociepleniaNPV& p, const TParametryEkonomiczne& e = Ekonomia(8, 2))
    {
        ObliczWariantyNPV(t.okno, dane, StronaSciany1, e, p, 1.2f);
    }
};

TEST_F(WariantyNPVTest, LaysOutFourteenThicknessesAroundTheOptimum)
{
    // Sd = (20 − 0) · 180 = 3600 (the fixture's one heating month), D = 13,94, c = 40:
    // d_opt = λ·√(8,64e-5·Sd·c·D / (λ·M)) − λ/U0 = 0,031·√(173,4 / (0,031·230)) − 0,031/1,2 = 0,127 m,
    // so 13 cm in row 7 of 6 to 19 cm. A row of t cm: ΔR = t/100/λ, U1 = 1/(ΔR + 1/U0), ΔU = U0 − U1,
    // cost F + t/100·M, NPV = 8,64e-5·Sd·c·D·ΔU − cost; 6 cm: ΔR 1,94, U1 0,36, ΔU 0,84,
    // cost 173,8, NPV 173,44·0,8388 − 173,8 ≈ −28,3.
    EXPECT_NEAR(ObliczGruboscOptymalna(Sciana(), 40, 1.2f, 3600, SumaDyskontowa(Ekonomia(8, 2), 30)), 0.12706, 1e-5);
    oblicz(Sciana());
    const auto& s = StronaSciany1.siatkaWariantow;
    EXPECT_EQ(t.wiersz(s, 0), "6 | 1,94 | 0,36 | 0,84 | 174 | -28,32");
    EXPECT_EQ(t.wiersz(s, 7), "13 | 4,19 | 0,20 | 1,00 | 190 | -16,28");
    EXPECT_EQ(t.wiersz(s, 13), "19 | 6,13 | 0,14 | 1,06 | 204 | -20,49");
    EXPECT_EQ(t.okno.biezaceWiersze.at(s), 7);
    EXPECT_EQ(t.wiersz(StronaSciany1.siatkaWybranego, 0), "13 | 4,19 | 0,20 | 1,00 | 190 | -16,28");

    const WartosciPol<std::string> oczekiwane = {
        {velu1::Label123, "1,20"}, {velu1::Label124, "0,031"}, {velu1::Label139, "20"},  {velu1::Label140, ""},
        {velu1::Label121, ""},     {velu1::Label122, ""},      {velu1::Label159, ""},    {velu1::Label106, "NPV"},
        {velu1::Label108, "[zł/m^2]"},
    };
    for (const auto& [etykieta, tekst] : oczekiwane)
        EXPECT_EQ(t.okno.teksty.at(etykieta), tekst) << TekstNazwy(etykieta);
    EXPECT_EQ(t.okno.polozeniaLewe.at(velu1::Label106), 35);
    EXPECT_EQ(t.okno.polozeniaLewe.at(velu1::Label108), 32);
}

TEST_F(WariantyNPVTest, TheHeatPriceFollowsTheHeatingModeOnTheWindow)
{
    oblicz(Sciana());
    const std::string cieplownia = t.wiersz(StronaSciany1.siatkaWariantow, 7);
    t.okno.indeksy[velu1::RadioGroup1] = 1;
    dane.kosztJednostkowyKotlownia = "40";
    dane.kosztJednostkowyCieplownia = "999";
    oblicz(Sciana());
    EXPECT_EQ(t.wiersz(StronaSciany1.siatkaWariantow, 7), cieplownia);
}

TEST_F(WariantyNPVTest, NoYearsMeanOnlyCosts)
{
    oblicz(Sciana(0));
    const auto& s = StronaSciany1.siatkaWariantow;
    // D = 0: every NPV is −F − t/100 · M; the rows run from 1 cm and row 0 is chosen.
    EXPECT_EQ(t.wiersz(s, 0), "1 | 0,32 | 0,87 | 0,33 | 162 | -162,30");
    EXPECT_EQ(t.okno.komorka(s, 5, 13), "-192,20");
    EXPECT_EQ(t.okno.biezaceWiersze.at(s), 0);
}

TEST_F(WariantyNPVTest, ImpossibleInputsEndTheRun)
{
    TParametryDociepleniaNPV bezMaterialu = Sciana();
    bezMaterialu.kosztMaterialu = 0;
    EXPECT_THROW(oblicz(bezMaterialu), EZeroDivide);
    dane.kosztJednostkowyCieplownia = "-40"; // a negative radicand
    EXPECT_THROW(oblicz(Sciana()), EInvalidOp);
    // A material cost near 0 puts the optimum beyond any whole number of centimetres.
    dane.kosztJednostkowyCieplownia = "40";
    TParametryDociepleniaNPV tanie = Sciana();
    tanie.kosztMaterialu = 1e-20f;
    EXPECT_THROW(oblicz(tanie), EInvalidOp);
}

TEST_F(WariantyNPVTest, OnlySPBTShowsTheTzEntry)
{
    StaleCzesciCeny ceny{0, 40};
    TParametryDociepleniaSPBT spbt;
    spbt.lambdaDocieplenia = 0.04f;
    spbt.cenyDocieplenia.fill(30);
    spbt.tw = 20;
    spbt.tz = -20;
    ObliczWariantySPBT(t.okno, StronaSciany1, spbt, 1.2f, 0.25, ceny);
    oblicz(Sciana());
    EXPECT_EQ(t.okno.teksty.at(velu1::Label121), "");
    EXPECT_EQ(t.okno.teksty.at(velu1::Label140), "");
    ObliczWariantySPBT(t.okno, StronaSciany1, spbt, 1.2f, 0.25, ceny);
    EXPECT_EQ(t.okno.teksty.at(velu1::Label121), "tz  =");
    EXPECT_EQ(t.okno.teksty.at(velu1::Label122), "0");
    EXPECT_EQ(t.okno.teksty.at(velu1::Label159), "°C");
    EXPECT_EQ(t.okno.teksty.at(velu1::Label140), "-20");
    EXPECT_EQ(t.okno.teksty.at(velu1::Label106), "SPBT");
}

} // namespace
