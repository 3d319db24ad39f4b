// Window and door replacement on a plain table: the infiltration degree days, the variants the
// gathering hands over, the choice and the warning above the legal U.
#include "optim/obliczenia/WariantyOkien.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "support/OptymalizacjaTestowa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvik;

namespace {

// Messages noted instead of shown.
class ZapisaneKomunikaty : public KomunikatyObliczen {
public:
    struct Pokazany {
        std::string temat, tekst;
    };
    std::vector<Pokazany> pokazane;
    void informacja(const std::string& temat, const std::string& tekst) override { pokazane.push_back({temat, tekst}); }
};

struct Kolumna {
    const char* a;
    const char* u;
    const char* cena;
};

// Row texts as the input window holds them: a0 1, l0 10, tw 20, tz −20, the columns from 0.
TekstyOkna Teksty(std::initializer_list<Kolumna> kolumny, const char* l0 = "10")
{
    TekstyOkna t{"1", l0, "20", "-20", {}, {}, {}};
    std::size_t i = 0;
    for (const Kolumna& k : kolumny) {
        t.a[i] = k.a, t.u[i] = k.u, t.ceny[i] = k.cena;
        ++i;
    }
    return t;
}

KomorkiStacji Stacja(std::initializer_list<std::pair<std::size_t, std::array<std::string, 2>>> miesiace)
{
    KomorkiStacji stacja;
    for (auto& miesiac : stacja) miesiac = {"10", "0"};
    for (const auto& [m, komorki] : miesiace) stacja[m] = komorki;
    return stacja;
}

TEST(StopniodniInfiltracjiTest, OnlyColderHeatingMonthsCount)
{
    EXPECT_NEAR(ObliczStopniodniInfiltracji(Stacja({{0, {"2", "31"}}}), 20), 31 * std::pow(18.0, 5.0 / 3.0), 1e-3);
    EXPECT_NEAR(ObliczStopniodniInfiltracji(Stacja({{0, {"2", "31"}}}), 20), 3832.5, 0.01);
    // No heating days: the temperature is never raised to the power.
    EXPECT_EQ(ObliczStopniodniInfiltracji(Stacja({{6, {"25", "0"}}}), 20), 0);
    // A heating month no colder than tw lets no heat out through the joints.
    EXPECT_EQ(ObliczStopniodniInfiltracji(Stacja({{5, {"25", "30"}}, {6, {"20", "30"}}}), 20), 0);
    EXPECT_NEAR(ObliczStopniodniInfiltracji(Stacja({{0, {"2", "31"}}, {5, {"25", "30"}}}), 20), 3832.5, 0.01);
    EXPECT_THROW(ObliczStopniodniInfiltracji(Stacja({{0, {"", "31"}}}), 20), EConvertError);
}

class WariantyOkienTest : public ::testing::Test {
protected:
    OknoOptymalizacji t;
    StaleCzesciCeny ceny{0, 40}; // Z 12,4416, Oe 40 zł/GJ
    ZapisaneKomunikaty komunikaty;
    const NazwaSiatki siatka = StronaOkna5.siatkaWariantow;

    // S53 = 180 · 20^(5/3) = 26525,03 at tw 20; U before 2,6.
    void oblicz(const TekstyOkna& teksty)
    {
        ObliczWariantyOkien(t.okno, StronaOkna5, OrientacjaOkna5, ParametryWymianyOkna(teksty), 2.6f, UMaxOkna, ceny,
                            komunikaty);
    }
    int wybrany() const { return t.okno.biezaceWiersze.at(siatka); }
    bool pustyWiersz(NazwaSiatki s, int r) const { return t.wiersz(s, r) == " |  |  |  |  | "; }
};

TEST_F(WariantyOkienTest, PricesEveryVariantAndChoosesTheShortestPayback)
{
    oblicz(Teksty({{"0,3", "1,1", "300"}, {"0,3", "1,5", "150"}, {"0,5", "1,95", "100"}, {"0,3", "1,3", "250"}}));
    EXPECT_EQ(t.wiersz(siatka, 0), "0,30 | 0,70 | 0,27 | 1,10 | 300 | 10,18");
    EXPECT_EQ(t.wiersz(siatka, 1), "0,30 | 0,70 | 0,27 | 1,50 | 150 | 6,13");
    EXPECT_EQ(t.wiersz(siatka, 2), "0,50 | 0,50 | 0,19 | 1,95 | 100 | 6,37");
    EXPECT_EQ(t.wiersz(siatka, 3), "0,30 | 0,70 | 0,27 | 1,30 | 250 | 9,27");
    for (int r = 4; r < 14; ++r) EXPECT_TRUE(pustyWiersz(siatka, r)) << r;
    EXPECT_EQ(wybrany(), 1);
    EXPECT_EQ(t.wiersz(StronaOkna5.siatkaWybranego, 0), t.wiersz(siatka, 1));
    EXPECT_TRUE(komunikaty.pokazane.empty());

    const WartosciPol<std::string> oczekiwane = {
        {velu1::Label920, "2,60"}, {velu1::Label921, "1,00"}, {velu1::Label932, "10,00"},
        {velu1::Label922, "20"},   {velu1::Label923, "-20"}};
    for (const auto& [etykieta, tekst] : oczekiwane)
        EXPECT_EQ(t.okno.teksty.at(etykieta), tekst) << TekstNazwy(etykieta);
    EXPECT_EQ(ceny.wywolania, (std::vector<std::string>{"Om", "Oz"}));
}

TEST_F(WariantyOkienTest, AChoiceAboveTheLegalUIsOnlyWarnedAbout)
{
    oblicz(Teksty({{"0,3", "1,5", "150"}, {"0,5", "1,95", "80"}}));
    EXPECT_EQ(wybrany(), 1);
    ASSERT_EQ(komunikaty.pokazane.size(), 1u);
    EXPECT_EQ(komunikaty.pokazane[0].temat, " - S-W");
    EXPECT_EQ(komunikaty.pokazane[0].tekst,
              "Optymalne ekonomicznie rozwiązanie jest niezgodne z wymaganiami Ustawy Termomodernizacyjnej (U1 <= 1.9)!!");
    EXPECT_EQ(t.wiersz(StronaOkna5.siatkaWybranego, 0), t.wiersz(siatka, 1));

    // A U shown as 1,90 meets the limit.
    oblicz(Teksty({{"0,3", "1,5", "150"}, {"0,5", "1,904", "80"}}));
    EXPECT_EQ(wybrany(), 1);
    EXPECT_EQ(komunikaty.pokazane.size(), 1u);
}

struct PrzypadekLiczby {
    const char* opis;
    TekstyOkna teksty;
    int wiersze;
};

void PrintTo(const PrzypadekLiczby& c, std::ostream* os) { *os << c.opis; }

class LiczbaWariantowTest : public WariantyOkienTest, public ::testing::WithParamInterface<PrzypadekLiczby> {};

TEST_P(LiczbaWariantowTest, ShowsExactlyTheVariantsGathered)
{
    oblicz(GetParam().teksty);
    for (int r = 0; r < 14; ++r) EXPECT_EQ(pustyWiersz(siatka, r), r >= GetParam().wiersze) << GetParam().opis << r;
}

TekstyOkna Czternascie()
{
    TekstyOkna t = Teksty({});
    for (std::size_t i = 0; i < 14; ++i) t.a[i] = "0,3", t.u[i] = "1,1", t.ceny[i] = IntToStr(300 + 10 * i);
    return t;
}

const std::initializer_list<Kolumna> CzteryWarianty = {
    {"0,3", "1,1", "300"}, {"0,3", "1,2", "290"}, {"0,3", "1,3", "280"}, {"0,3", "1,4", "270"}};

TekstyOkna ZPiatym(Kolumna piaty)
{
    TekstyOkna t = Teksty(CzteryWarianty);
    t.a[4] = piaty.a, t.u[4] = piaty.u, t.ceny[4] = piaty.cena;
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, LiczbaWariantowTest,
    ::testing::Values(
        PrzypadekLiczby{"four", Teksty(CzteryWarianty), 4},
        PrzypadekLiczby{"four, the fifth column empty", ZPiatym({"", "", ""}), 4},
        PrzypadekLiczby{"fourteen", Czternascie(), 14},
        // A variant typed with a = 0 is a variant like any other.
        PrzypadekLiczby{"a fifth with a 0", ZPiatym({"0", "1,1", "320"}), 5},
        // An empty column in between is no variant; the ones after it move up.
        PrzypadekLiczby{"a gap", Teksty({{"0,3", "1,1", "300"}, {"", "", ""}, {"0,3", "1,3", "280"}}), 2}));

TEST_F(WariantyOkienTest, ASingleVariantIsChosenWhateverItsPayback)
{
    oblicz(Teksty({{"0,3", "3,6", "300"}})); // a worse U: a negative payback
    EXPECT_EQ(t.okno.komorka(siatka, 5, 0), "-182,75");
    EXPECT_EQ(wybrany(), 0);
    EXPECT_EQ(t.okno.komorka(StronaOkna5.siatkaWybranego, 3, 0), "3,60");
}

TEST_F(WariantyOkienTest, ARowWithoutVariantsShowsItsValuesAndEmptyGrids)
{
    oblicz(Teksty({{"0,3", "1,5", "150"}}));
    oblicz(Teksty({}));
    EXPECT_EQ(t.okno.teksty.at(velu1::Label920), "2,60");
    for (int r = 0; r < 14; ++r) EXPECT_TRUE(pustyWiersz(siatka, r)) << r;
    EXPECT_TRUE(pustyWiersz(StronaOkna5.siatkaWybranego, 0));
    EXPECT_TRUE(komunikaty.pokazane.empty());
}

TEST_F(WariantyOkienTest, WithoutJointsOnlyTheTransmissionPays)
{
    oblicz(Teksty({{"0,3", "1,1", "300"}}, "0"));
    EXPECT_EQ(t.wiersz(siatka, 0), "0,30 | 0,70 | 0,00 | 1,10 | 300 | 16,08");
}

TEST_F(WariantyOkienTest, EqualPaybacksKeepTheEarlierVariant)
{
    oblicz(Teksty({{"0,3", "1,1", "400"}, {"0,3", "1,5", "150"}, {"0,3", "1,5", "150"}}));
    EXPECT_EQ(wybrany(), 1);
}

TEST_F(WariantyOkienTest, AZeroDivisorEndsTheRun)
{
    // The same U and a as before: nothing is saved.
    EXPECT_THROW(oblicz(Teksty({{"1", "2,6", "300"}})), EZeroDivide);
    t.ustawStacje(Stacja({}));
    ceny = StaleCzesciCeny{6900, 40}; // Sd 0 under a power charge
    EXPECT_THROW(oblicz(Teksty({{"0,3", "1,1", "300"}})), EZeroDivide);
}

} // namespace
