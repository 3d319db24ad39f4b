// The input window's texts to the optimisation's records, and the checks that come first: what
// each criterion looks at, what it refuses, and that a window row hands over exactly its variants.
#include "optim/obliczenia/ParametryOptymalizacji.h"
#include "optim/obliczenia/SprawdzParametrow.h"

#include "platform/base/Errors.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

using P = PoleParametrow;

// External wall 1 as the tests type it: λ 0,031, tw 20, tz −20, prices 170 + 4i, NPV 30 years,
// F 160, M 230.
TekstyPrzegrody Sciana()
{
    TekstyPrzegrody t;
    t.lambda = "0,031";
    t.tw = "20";
    t.tz = "-20";
    for (std::size_t i = 0; i < LiczbaWariantow; ++i) t.ceny[i] = std::to_string(170 + 4 * i);
    t.liczbaLat = "30";
    t.kosztStaly = "160";
    t.kosztMaterialu = "230";
    return t;
}

TekstyOkna Okno()
{
    TekstyOkna t;
    t.aIstniejacegoOkna = "1,2";
    t.dlugoscSzczelin = "12,5";
    t.tw = "20";
    t.tz = "-20";
    return t;
}

void Wariant(TekstyOkna& t, std::size_t kolumna, const char* a, const char* cena, const char* u)
{
    t.a[kolumna] = a, t.ceny[kolumna] = cena, t.u[kolumna] = u;
}

TEST(ParametryOptymalizacjiTest, AnOpaquePageBecomesItsTwoRecords)
{
    const TParametryDociepleniaSPBT spbt = ParametryDociepleniaSPBT(Sciana());
    EXPECT_EQ(spbt.lambdaDocieplenia, 0.031f);
    for (std::size_t i = 0; i < LiczbaWariantow; ++i) EXPECT_EQ(spbt.cenyDocieplenia[i], 170 + 4 * i);
    EXPECT_EQ(spbt.tw, 20);
    EXPECT_EQ(spbt.tz, -20);

    TekstyPrzegrody bezSPBT = Sciana();
    bezSPBT.tz = "";
    bezSPBT.ceny[3] = "";
    const TParametryDociepleniaNPV npv = ParametryDociepleniaNPV(bezSPBT);
    EXPECT_EQ(npv.lambdaDocieplenia, 0.031f);
    EXPECT_EQ(npv.tw, 20);
    EXPECT_EQ(npv.liczbaLat, 30);
    EXPECT_EQ(npv.kosztStaly, 160);
    EXPECT_EQ(npv.kosztMaterialu, 230);

    const TParametryEkonomiczne e = ParametryEkonomiczne({"8", "2,5"});
    EXPECT_EQ(e.stopaDyskontowa, 8);
    EXPECT_EQ(e.stopaWzrostuKosztow, 2.5f);
}

TEST(ParametryOptymalizacjiTest, AWindowRowHandsOverItsFilledColumnsInOrder)
{
    TekstyOkna t = Okno();
    Wariant(t, 0, "0,3", "300", "1,1");
    Wariant(t, 1, "0,4", "250", "1,3");
    Wariant(t, 3, "0", "200", "1,5");
    const TParametryWymianyOkna p = ParametryWymianyOkna(t);
    EXPECT_EQ(p.liczbaWariantow, 3);
    EXPECT_EQ(p.aWariantow[2], 0);
    EXPECT_EQ(p.cenyWariantow[2], 200);
    EXPECT_EQ(p.uWariantow[2], 1.5f);
    EXPECT_EQ(p.uWariantow[1], 1.3f);
    EXPECT_EQ(p.cenyWariantow[3], 0);
    EXPECT_EQ(p.aIstniejacegoOkna, 1.2f);
    EXPECT_EQ(p.dlugoscSzczelin, 12.5f);
    EXPECT_EQ(p.tw, 20);
    EXPECT_EQ(p.tz, -20);

    // Fewer columns the next time: nothing of the longer list is left.
    t.a[1] = t.a[3] = "";
    const TParametryWymianyOkna krotszy = ParametryWymianyOkna(t);
    EXPECT_EQ(krotszy.liczbaWariantow, 1);
    EXPECT_EQ(krotszy.uWariantow[1], 0);
    EXPECT_EQ(krotszy.cenyWariantow[2], 0);
}

TEST(ParametryOptymalizacjiTest, ATextThatIsNoNumberMakesNoRecord)
{
    TekstyPrzegrody t = Sciana();
    t.tw = "20,5";
    EXPECT_THROW(ParametryDociepleniaSPBT(t), EConvertError);
    t = Sciana();
    t.kosztMaterialu = "1e39"; // more than a single holds
    EXPECT_THROW(ParametryDociepleniaNPV(t), EConvertError);
    EXPECT_THROW(ParametryEkonomiczne({"", "2"}), EConvertError);
}

struct PrzypadekPrzegrody {
    const char* opis;
    void (*zmien)(TekstyPrzegrody&);
    std::optional<BlednePole> spbt, npv;
};

void PrintTo(const PrzypadekPrzegrody& c, std::ostream* os) { *os << c.opis; }

class SprawdzPrzegrodeTest : public ::testing::TestWithParam<PrzypadekPrzegrody> {};

TEST_P(SprawdzPrzegrodeTest, EachCriterionChecksItsOwnFields)
{
    TekstyPrzegrody t = Sciana();
    GetParam().zmien(t);
    EXPECT_EQ(SprawdzPrzegrodeSPBT(t), GetParam().spbt) << GetParam().opis;
    EXPECT_EQ(SprawdzPrzegrodeNPV(t), GetParam().npv) << GetParam().opis;
}

constexpr std::optional<BlednePole> Dobre = std::nullopt;

using Przypadek = PrzypadekPrzegrody;
using T = TekstyPrzegrody&;
std::optional<BlednePole> Bledne(P pole, int kolumna = -1) { return BlednePole{pole, kolumna}; }

INSTANTIATE_TEST_SUITE_P(
    Przypadki, SprawdzPrzegrodeTest,
    ::testing::Values(
        Przypadek{"as typed", [](T) {}, Dobre, Dobre},
        Przypadek{"an empty price", [](T t) { t.ceny[5] = ""; }, Bledne(P::Cena, 5), Dobre},
        Przypadek{"a blank price", [](T t) { t.ceny[13] = " "; }, Bledne(P::Cena, 13), Dobre},
        Przypadek{"an empty tz", [](T t) { t.tz = ""; }, Bledne(P::Tz), Dobre},
        Przypadek{"a fractional tw", [](T t) { t.tw = "20,5"; }, Bledne(P::Tw), Bledne(P::Tw)},
        Przypadek{"λ 0, a negative price", [](T t) { t.lambda = "0", t.ceny[0] = "-5"; }, Bledne(P::Cena, 0),
                  Bledne(P::Lambda)},
        Przypadek{"λ 0", [](T t) { t.lambda = "0"; }, Bledne(P::Lambda), Bledne(P::Lambda)},
        Przypadek{"λ 1E-45", [](T t) { t.lambda = "1E-45"; }, Bledne(P::Lambda), Bledne(P::Lambda)},
        Przypadek{"a negative price", [](T t) { t.ceny[7] = "-5"; }, Bledne(P::Cena, 7), Dobre},
        Przypadek{"a price of 3,4E38", [](T t) { t.ceny[13] = "3,4E38"; }, Bledne(P::Cena, 13), Dobre},
        Przypadek{"tw 2147483647", [](T t) { t.tw = "2147483647"; }, Bledne(P::Tw), Bledne(P::Tw)},
        Przypadek{"tz -61", [](T t) { t.tz = "-61"; }, Bledne(P::Tz), Dobre},
        Przypadek{"tz 61", [](T t) { t.tz = "61"; }, Bledne(P::Tz), Dobre},
        Przypadek{"tw 101", [](T t) { t.tw = "101"; }, Bledne(P::Tw), Bledne(P::Tw)},
        Przypadek{"tz -60, tw 60", [](T t) { t.tz = "-60", t.tw = "60"; }, Dobre, Dobre},
        Przypadek{"a sauna's wall: tz -32, tw 90", [](T t) { t.tz = "-32", t.tw = "90"; }, Dobre, Dobre},
        Przypadek{"a negative fixed cost", [](T t) { t.kosztStaly = "-160"; }, Dobre, Bledne(P::KosztStaly)},
        Przypadek{"a material cost of 0", [](T t) { t.kosztMaterialu = "0"; }, Dobre, Bledne(P::KosztMaterialu)},
        Przypadek{"a fixed cost of 0", [](T t) { t.kosztStaly = "0"; }, Dobre, Dobre},
        Przypadek{"a bad λ", [](T t) { t.lambda = "0.031"; }, Bledne(P::Lambda), Bledne(P::Lambda)},
        Przypadek{"NPV fields empty", [](T t) { t.liczbaLat = t.kosztStaly = t.kosztMaterialu = ""; }, Dobre,
                  Bledne(P::LiczbaLat)},
        Przypadek{"no material cost", [](T t) { t.kosztMaterialu = "x"; }, Dobre, Bledne(P::KosztMaterialu)},
        Przypadek{"a cost beyond a single", [](T t) { t.kosztStaly = "1e39"; }, Dobre, Bledne(P::KosztStaly)},
        Przypadek{"101 years", [](T t) { t.liczbaLat = "101"; }, Dobre, Bledne(P::LiczbaLat)},
        Przypadek{"100 years", [](T t) { t.liczbaLat = "100"; }, Dobre, Dobre},
        Przypadek{"1 year", [](T t) { t.liczbaLat = "1"; }, Dobre, Dobre},
        Przypadek{"0 years", [](T t) { t.liczbaLat = "0"; }, Dobre, Bledne(P::LiczbaLat)},
        Przypadek{"-1 years", [](T t) { t.liczbaLat = "-1"; }, Dobre, Bledne(P::LiczbaLat)}));

TEST(SprawdzOknoTest, AColumnIsAllOrNothing)
{
    TekstyOkna t = Okno();
    EXPECT_EQ(SprawdzOkno(t), std::nullopt) << "no variant at all";
    Wariant(t, 0, "0,3", "300", "1,1");
    Wariant(t, 2, "", "", "");
    EXPECT_EQ(SprawdzOkno(t), std::nullopt);
    Wariant(t, 4, "", "250", "");
    EXPECT_EQ(SprawdzOkno(t), (BlednePole{P::AWariantu, 4}));
    Wariant(t, 4, "0,3", "", "1,3");
    EXPECT_EQ(SprawdzOkno(t), (BlednePole{P::CenaWariantu, 4}));
    Wariant(t, 4, "0,3", "250", " ");
    EXPECT_EQ(SprawdzOkno(t), (BlednePole{P::UWariantu, 4}));
    Wariant(t, 4, "", "", "");
    t.dlugoscSzczelin = "";
    EXPECT_EQ(SprawdzOkno(t), BlednePole{P::DlugoscSzczelin});
    t = Okno();
    t.tz = "-20,5";
    EXPECT_EQ(SprawdzOkno(t), BlednePole{P::Tz});
}

// A window's values no window has: each refused by its field, its variant column named.
TEST(SprawdzOknoTest, AValueNoWindowHasIsRefused)
{
    const struct {
        const char* opis;
        void (*zmien)(TekstyOkna&);
        std::optional<BlednePole> blad;
    } przypadki[] = {
        {"a usual variant", [](TekstyOkna& t) { Wariant(t, 2, "0,3", "300", "1,1"); }, std::nullopt},
        {"a variant's negative a", [](TekstyOkna& t) { Wariant(t, 2, "-0,3", "300", "1,1"); }, BlednePole{P::AWariantu, 2}},
        {"a variant's price of 1E30", [](TekstyOkna& t) { Wariant(t, 3, "0,3", "1E30", "1,1"); },
         BlednePole{P::CenaWariantu, 3}},
        {"a variant's U of 2147483648", [](TekstyOkna& t) { Wariant(t, 13, "0,3", "300", "2147483648"); },
         BlednePole{P::UWariantu, 13}},
        {"a variant's negative U", [](TekstyOkna& t) { Wariant(t, 0, "0,3", "300", "-1,1"); }, BlednePole{P::UWariantu, 0}},
        {"a0 of 3,4E38", [](TekstyOkna& t) { t.aIstniejacegoOkna = "3,4E38"; }, BlednePole{P::AIstniejacegoOkna}},
        {"a negative joint length", [](TekstyOkna& t) { t.dlugoscSzczelin = "-12,5"; }, BlednePole{P::DlugoscSzczelin}},
        {"tw 101", [](TekstyOkna& t) { t.tw = "101"; }, BlednePole{P::Tw}},
    };
    for (const auto& p : przypadki) {
        TekstyOkna t = Okno();
        p.zmien(t);
        EXPECT_EQ(SprawdzOkno(t), p.blad) << p.opis;
    }
}

TEST(SprawdzParametryEkonomiczneTest, BothRatesAreRealsOfAYearsRate)
{
    const struct {
        const char* stopa;
        const char* wzrost;
        std::optional<BlednePole> blad;
    } przypadki[] = {
        {"8", "-1,5", std::nullopt},
        {"-50", "100", std::nullopt},
        {"", "2", BlednePole{P::StopaDyskontowa}},
        {"8", "abc", BlednePole{P::StopaWzrostuKosztow}},
        {"-100", "2", BlednePole{P::StopaDyskontowa}},
        {"8", "1E30", BlednePole{P::StopaWzrostuKosztow}},
        {"100,5", "2", BlednePole{P::StopaDyskontowa}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzParametryEkonomiczne({p.stopa, p.wzrost}), p.blad) << p.stopa << " " << p.wzrost;
}

} // namespace
