#include "platform/base/Errors.h"
#include "platform/base/NazwaKontrolki.h"
#include "platform/base/Zakresy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace orvik;

namespace {

ORVIK_KONTROLKA(Edycja, EditProby);

struct Przypadek {
    const char* tekst;
    bool przyjety;
};

struct Wielkosc {
    const char* nazwa;
    Zakres zakres;
    std::vector<Przypadek> przypadki;
};

// Each quantity: values of real buildings at and near its bounds pass; a negative, a zero where it
// divides, the absurd values the windows and files were seen to carry, and texts that are no number
// fail.
TEST(Zakresy, EachQuantityTakesRealBuildingsAndRefusesTheRest)
{
    const Wielkosc wielkosci[] = {
        {"lambda", ZakresLambda,
         {{"0,035", true}, {"0,002", true}, {"380", true}, {"0,001", true}, {"1000", true},
          {"-0,035", false}, {"0", false}, {"1E-45", false}, {"1001", false}}},
        {"grubosc", ZakresGrubosci,
         {{"0,12", true}, {"0,0002", true}, {"10", true}, {"0", false}, {"1E-45", false}, {"-1", false},
          {"1E39", false}}},
        {"Rsi", ZakresRsi, {{"0,13", true}, {"0", true}, {"100", true}, {"-0,5", false}, {"1E39", false}}},
        {"Rse", ZakresRse, {{"0,04", true}, {"0", true}, {"-0,5", false}, {"3,4E38", false}}},
        {"U", ZakresU,
         {{"0,25", true}, {"0", true}, {"5,8", true}, {"50", true}, {"-0,181", false}, {"2147483648", false},
          {"50,01", false}}},
        {"TR", ZakresTR, {{"0,75", true}, {"0", true}, {"1", true}, {"1,01", false}, {"-0,1", false}}},
        {"powierzchnia", ZakresPowierzchni,
         {{"120,5", true}, {"0", true}, {"10000000", true}, {"-2,4", false}, {"3,4E38", false}}},
        {"powierzchnia ogrzewana", ZakresPowierzchniOgrzewanej,
         {{"120,5", true}, {"1", true}, {"0", false}, {"-0", false}, {"1E-320", false}}},
        {"wymiar", ZakresWymiaru, {{"2,5", true}, {"828", true}, {"10000", true}, {"-1", false}, {"100001", false}}},
        {"liczba", ZakresLiczby, {{"3", true}, {"0", true}, {"1000000", true}, {"-1", false}, {"99999999", false}}},
        {"kubatura", ZakresKubatury, {{"250", true}, {"13300000", true}, {"-250", false}, {"1E9", false}}},
        {"kubatura ogrzewana", ZakresKubaturyOgrzewanej, {{"250", true}, {"1", true}, {"0", false}, {"1E-320", false}}},
        {"strumien powietrza", ZakresStrumieniaPowietrza,
         {{"120", true}, {"0", true}, {"13000000", true}, {"1E9", true}, {"-5", false}, {"1,1E9", false},
          {"3,4E38", false}}},
        {"krotnosc wymian", ZakresKrotnosciWymian, {{"1", true}, {"600", true}, {"-1", false}, {"3,4E38", false}}},
        {"temperatura obliczeniowa", ZakresTemperaturyObliczeniowej,
         {{"20", true}, {"-20", true}, {"-60", true}, {"90", true}, {"100", true}, {"-61", false}, {"101", false},
          {"2147483647", false}}},
        {"temperatura zewnetrzna", ZakresTemperaturyZewnetrznej,
         {{"-32", true}, {"-60", true}, {"60", true}, {"-61", false}, {"61", false}, {"-2147483648", false}}},
        {"temperatura miesieczna", ZakresTemperaturyMiesiecznej,
         {{"-3,4", true}, {"-50", true}, {"50", true}, {"-3,4E38", false}, {"51", false}}},
        {"dni ogrzewania", ZakresDniOgrzewaniaWMiesiacu, {{"31", true}, {"0", true}, {"32", false}, {"-1", false}}},
        {"zysk ciepla", ZakresZyskuCiepla, {{"65", true}, {"0", true}, {"-65", false}, {"1E6", false}}},
        {"zyski procentowe", ZakresZyskowProcentowych, {{"100", true}, {"1000", true}, {"-1", false}, {"1001", false}}},
        {"wspolczynnik korekcyjny", ZakresWspolczynnikaKorekcyjnego,
         {{"1,2", true}, {"0", true}, {"-1", false}, {"11", false}}},
        {"cena", ZakresCeny, {{"47", true}, {"0", true}, {"-1", false}, {"3,4E38", false}}},
    };
    for (const Wielkosc& w : wielkosci) {
        for (const Przypadek& p : w.przypadki) {
            SCOPED_TRACE(std::string(w.nazwa) + ": " + p.tekst);
            EXPECT_EQ(LiczbaWZakresie(p.tekst, w.zakres).has_value(), p.przyjety);
        }
    }
}

TEST(Zakresy, NoRangeHoldsANaNOrAnInfinity)
{
    const Zakres zakresy[] = {ZakresLambda, ZakresGrubosci, ZakresOporu, ZakresU, ZakresTR, ZakresPowierzchni,
                              ZakresPowierzchniOgrzewanej, ZakresKubaturyOgrzewanej, ZakresWymiaru, ZakresLiczby, ZakresKubatury, ZakresStrumieniaPowietrza,
                              ZakresKrotnosciWymian, ZakresTemperaturyObliczeniowej, ZakresTemperaturyZewnetrznej,
                              ZakresTemperaturyMiesiecznej, ZakresDniOgrzewaniaWMiesiacu, ZakresZyskuCiepla,
                              ZakresZyskowProcentowych, ZakresWspolczynnikaKorekcyjnego, ZakresCeny};
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const Zakres& z : zakresy) {
        for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) EXPECT_FALSE(z.obejmuje(v)) << v;
    }
}

bool Zawiera(const Zakres& szerszy, const Zakres& wezszy)
{
    return szerszy.najmniejsza <= wezszy.najmniejsza && wezszy.najwieksza <= szerszy.najwieksza;
}

// Quantities that follow from others keep up with them: a bound raised on its own must not leave
// a value of the other quantity that a building has refused where it follows.
TEST(Zakresy, BoundsThatFollowFromOthersStayConsistentWithThem)
{
    // Every volume a building can have is ventilated at least ten times an hour.
    EXPECT_GE(ZakresStrumieniaPowietrza.najwieksza, ZakresKubatury.najwieksza * 10);
    // The heated share of a quantity divides, so it starts above zero, but is no larger.
    EXPECT_GT(ZakresKubaturyOgrzewanej.najmniejsza, 0);
    EXPECT_TRUE(Zawiera(ZakresKubatury, ZakresKubaturyOgrzewanej));
    EXPECT_GT(ZakresPowierzchniOgrzewanej.najmniejsza, 0);
    EXPECT_TRUE(Zawiera(ZakresPowierzchni, ZakresPowierzchniOgrzewanej));
    // A month's mean is outside air, which a design temperature of a space takes too.
    EXPECT_TRUE(Zawiera(ZakresTemperaturyZewnetrznej, ZakresTemperaturyMiesiecznej));
    EXPECT_TRUE(Zawiera(ZakresTemperaturyObliczeniowej, ZakresTemperaturyZewnetrznej));
    EXPECT_GE(ZakresTemperaturyObliczeniowej.najwieksza, 100); // saunas and drying rooms
    // A material's price per m³ is a price, and it divides.
    EXPECT_GT(ZakresCenyMaterialu.najmniejsza, 0);
    EXPECT_TRUE(Zawiera(ZakresCeny, ZakresCenyMaterialu));
    // The surface resistances are resistances.
    EXPECT_TRUE(Zawiera(ZakresOporu, ZakresRsi));
    EXPECT_TRUE(Zawiera(ZakresOporu, ZakresRse));
}

TEST(Zakresy, AFailedReadLeavesTheValueAsItWas)
{
    double wartosc = 7;
    EXPECT_FALSE(TryLiczbaWZakresie("-1", ZakresU, wartosc));
    EXPECT_FALSE(TryLiczbaWZakresie("abc", ZakresU, wartosc));
    EXPECT_EQ(wartosc, 7);
    EXPECT_TRUE(TryLiczbaWZakresie("0,3", ZakresU, wartosc));
    EXPECT_DOUBLE_EQ(wartosc, 0.3);
}

TEST(Zakresy, AWholeNumberMustBeWholeAndWithinTheRange)
{
    const struct {
        const char* tekst;
        std::optional<std::int32_t> wartosc;
    } przypadki[] = {{"20", 20}, {"-20", -20}, {"20,5", std::nullopt}, {"-61", std::nullopt},
                     {"2147483648", std::nullopt}, {"", std::nullopt}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        std::int32_t wartosc = 99;
        EXPECT_EQ(TryCalkowitaWZakresie(p.tekst, ZakresTemperaturyObliczeniowej, wartosc), p.wartosc.has_value());
        EXPECT_EQ(wartosc, p.wartosc.value_or(99));
    }
}

TEST(Zakresy, AFieldOutsideItsRangeIsRefusedByName)
{
    EXPECT_DOUBLE_EQ(PoleWZakresie("0,25", ZakresU, EditProby), 0.25);
    for (const char* tekst : {"2147483648", "-0,181", "abc"}) {
        SCOPED_TRACE(tekst);
        try {
            PoleWZakresie(tekst, ZakresU, EditProby);
            ADD_FAILURE() << "accepted";
        } catch (const EFieldConvertError& e) {
            EXPECT_EQ(e.field(), NazwaPola(EditProby));
        }
    }
}

TEST(Zakresy, TheMessageNamesTheFieldInQuotationMarks)
{
    EXPECT_EQ(KomunikatBlednejWartosci("Współczynnik U"), "Wartość podana w polu \"Współczynnik U\" jest błędna.");
}

} // namespace
