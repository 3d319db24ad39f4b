// Insulation by payback time on a plain table: the rounded chain of the columns, the choice of
// the shortest positive payback, the legal U maximum and the division errors.
#include "optim/obliczenia/WariantySPBT.h"

#include "platform/base/Errors.h"
#include "support/OptymalizacjaTestowa.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

TParametryDociepleniaSPBT Parametry(float lambda, std::array<float, 14> ceny, std::int32_t tz = -20)
{
    TParametryDociepleniaSPBT p;
    p.lambdaDocieplenia = lambda;
    p.cenyDocieplenia = ceny;
    p.tw = 20;
    p.tz = tz;
    return p;
}

std::array<float, 14> Ceny(float pierwsza, float przyrost)
{
    std::array<float, 14> ceny{};
    for (std::size_t i = 0; i < ceny.size(); ++i) ceny[i] = pierwsza + przyrost * static_cast<float>(i);
    return ceny;
}

class WariantySPBTTest : public ::testing::Test {
protected:
    OknoOptymalizacji t;
    StaleCzesciCeny cieplownia{0, 40}; // Z = 1,2·10⁻⁵ · 7,2 · 3600 · 40 = 12,4416

    int oblicz(const TParametryDociepleniaSPBT& p, float u0 = 1.2f, double uMax = UMaxSciany)
    {
        ObliczWariantySPBT(t.okno, StronaSciany1, p, u0, uMax, cieplownia);
        return t.okno.biezaceWiersze.at(StronaSciany1.siatkaWariantow);
    }
};

TEST(OszczednoscNaUTest, PricesThePowerAndTheEnergySaved)
{
    EXPECT_FLOAT_EQ(OszczednoscNaU(20, -20, 3600, 0, 40), 12.4416f);
    // 40 K · 6900 zł/(MW·month) · 1,2·10⁻⁵ = 3,312 on top of the energy.
    EXPECT_FLOAT_EQ(OszczednoscNaU(20, -20, 3600, 6900, 40), 12.4416f + 3.312f);
    EXPECT_THROW(OszczednoscNaU(20, -20, 3e38f, 0, 3e38f), EInvalidOp);
}

TEST_F(WariantySPBTTest, EveryColumnIsComputedFromTheTextBeforeIt)
{
    oblicz(Parametry(0.040f, Ceny(30, 0)));
    const auto& s = StronaSciany1.siatkaWariantow;
    EXPECT_EQ(t.wiersz(s, 0), "6 | 1,50 | 0,43 | 0,77 | 30 | 3,13");
    EXPECT_EQ(t.wiersz(s, 7), "13 | 3,25 | 0,24 | 0,96 | 30 | 2,51");
    EXPECT_EQ(t.wiersz(s, 13), "19 | 4,75 | 0,18 | 1,02 | 30 | 2,36");
    // Falling paybacks: the thickest row.
    EXPECT_EQ(t.okno.biezaceWiersze.at(s), 13);
    EXPECT_EQ(t.wiersz(StronaSciany1.siatkaWybranego, 0), t.wiersz(s, 13));
    EXPECT_EQ(cieplownia.wywolania, (std::vector<std::string>{"Om", "Oz"}));
}

TEST_F(WariantySPBTTest, WritesTheValuesTheTzEntryAndTheCriterion)
{
    oblicz(Parametry(0.0405f, Ceny(30, 0), -18), 1.234f);
    const WartosciPol<std::string> oczekiwane = {
        {velu1::Label123, "1,23"}, {velu1::Label124, "0,041"}, {velu1::Label139, "20"},   {velu1::Label140, "-18"},
        {velu1::Label121, "tz  ="}, {velu1::Label122, "0"},    {velu1::Label159, "°C"},   {velu1::Label106, "SPBT"},
        {velu1::Label108, "[lata]"},
    };
    for (const auto& [etykieta, tekst] : oczekiwane)
        EXPECT_EQ(t.okno.teksty.at(etykieta), tekst) << TekstNazwy(etykieta);
    EXPECT_EQ(t.okno.polozeniaLewe.at(velu1::Label106), 31);
    EXPECT_EQ(t.okno.polozeniaLewe.at(velu1::Label108), 40);
}

struct PrzypadekWyboru {
    const char* opis;
    TParametryDociepleniaSPBT p;
    double uMax;
    int wybrany;
};

void PrintTo(const PrzypadekWyboru& c, std::ostream* os) { *os << c.opis; }

class WyborSPBTTest : public WariantySPBTTest, public ::testing::WithParamInterface<PrzypadekWyboru> {};

TEST_P(WyborSPBTTest, ChoosesTheRow)
{
    EXPECT_EQ(oblicz(GetParam().p, 1.2f, GetParam().uMax), GetParam().wybrany) << GetParam().opis;
}

std::array<float, 14> DrogieOprocz(std::array<float, 14> ceny, std::size_t od)
{
    for (std::size_t i = 0; i < od; ++i) ceny[i] = 1000;
    return ceny;
}

std::array<float, 14> UjemnyPierwszy()
{
    std::array<float, 14> ceny = Ceny(200000, 0); // every payback above 10000 years
    ceny[0] = -30;
    return ceny;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, WyborSPBTTest,
    ::testing::Values(
        // λ 0,031, prices 170 + 4i: the shortest payback 15,72 at 8 cm shows U 0,29 > 0,25; 9 cm
        // shows 0,27, and 10 cm 0,25 meets the maximum.
        PrzypadekWyboru{"legal stepping", Parametry(0.031f, Ceny(170, 4)), 0.25, 4},
        PrzypadekWyboru{"no maximum in the way", Parametry(0.031f, Ceny(170, 4)), 0.5, 2},
        // 10 and 11 cm both show 15,74 once the thinner rows cost more: the thinner one.
        PrzypadekWyboru{"tie", Parametry(0.031f, DrogieOprocz(Ceny(170, 4), 4)), 0.5, 4},
        PrzypadekWyboru{"all prices 0", Parametry(0.040f, Ceny(0, 0)), 0.5, 0},
        PrzypadekWyboru{"all prices 0, then the maximum", Parametry(0.040f, Ceny(0, 0)), 0.25, 7},
        PrzypadekWyboru{"negative row 0, the rest above 10000", Parametry(0.040f, UjemnyPierwszy()), 0.5, 0},
        PrzypadekWyboru{"no row meets the maximum", Parametry(0.2f, Ceny(30, 0)), 0.25, 13},
        PrzypadekWyboru{"U equal to the maximum meets it", Parametry(0.040f, Ceny(0, 0)), 0.26, 6}));

TEST_F(WariantySPBTTest, AWarmerOtherSideMakesEveryPaybackNegative)
{
    StaleCzesciCeny ceny{1000, 0}; // Z = 1,2·10⁻⁵ · (−5 · 1000) < 0
    ObliczWariantySPBT(t.okno, StronaSciany1, Parametry(0.040f, Ceny(30, 0), 25), 1.2f, 0.25, ceny);
    EXPECT_EQ(t.okno.komorka(StronaSciany1.siatkaWariantow, 5, 0), "-649,35");
    // Row 0 stands, then the first row meeting 0,25: 13 cm shows 0,24.
    EXPECT_EQ(t.okno.biezaceWiersze.at(StronaSciany1.siatkaWariantow), 7);
}

TEST_F(WariantySPBTTest, AZeroDivisorEndsTheRun)
{
    // U 0,004: ΔU shows 0,00 in every row.
    EXPECT_THROW(oblicz(Parametry(0.040f, Ceny(30, 0)), 0.004f), EZeroDivide);
    EXPECT_THROW(oblicz(Parametry(0, Ceny(30, 0))), EZeroDivide);
    EXPECT_THROW(oblicz(Parametry(0.040f, Ceny(30, 0)), 0), EZeroDivide);
    StaleCzesciCeny bezCeny{0, 0};
    EXPECT_THROW(ObliczWariantySPBT(t.okno, StronaSciany1, Parametry(0.040f, Ceny(30, 0)), 1.2f, 0.25, bezCeny),
                 EZeroDivide);
    EXPECT_THROW(ObliczWariantySPBT(t.okno, StronaSciany1, Parametry(0.040f, Ceny(0, 0)), 1.2f, 0.25, bezCeny),
                 EInvalidOp);
    EXPECT_EQ(t.okno.biezaceWiersze.count(StronaSciany1.siatkaWariantow), 0u);
}

} // namespace
