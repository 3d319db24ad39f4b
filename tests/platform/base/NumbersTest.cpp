#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/ZapamietanaLiczba.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace orvik;

namespace {

struct RealCase {
    const char* text;
    std::optional<double> value; // nullopt: the text must be refused
};

TEST(StrToFloat, ReadsPolishNotationOnly)
{
    const RealCase cases[] = {
        {"20,5", 20.5}, {"0,036", 0.036}, {"-2,04", -2.04}, {"+3", 3.0}, {"  7,25  ", 7.25},
        {",5", 0.5}, {"5,", 5.0}, {"1,5E3", 1500.0}, {"2e-2", 0.02}, {"0", 0.0},
        {"", std::nullopt}, {"   ", std::nullopt}, {"0.25", std::nullopt}, {"1 000", std::nullopt},
        {"abc", std::nullopt}, {"1,2,3", std::nullopt}, {"-", std::nullopt}, {",", std::nullopt},
        {"1e", std::nullopt}, {"1e999", std::nullopt}, {"12a", std::nullopt},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) EXPECT_DOUBLE_EQ(StrToFloat(c.text), *c.value);
        else EXPECT_THROW(StrToFloat(c.text), EConvertError);
    }
}

// Short texts are read by one exact multiplication or division, the others through from_chars,
// long ones from a heap buffer: every way must give the nearest double and keep the sign of zero.
TEST(StrToFloat, GivesTheNearestDoubleForAnyLengthOfText)
{
    const std::string zeros62(62, '0');
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"-0", -0.0}, {"-0,0e5", -0.0}, {"4,5e22", 4.5e22}, {"1e23", 1e23}, {"0,0000000000000000000001", 1e-22},
        {"0,00000000000000000000001", 1e-23}, {"9007199254740993", 9007199254740993.0},
        {"9007199254740992,5", 9007199254740992.5}, {"90071992547409921", 90071992547409921.0},
        {"942373266,5732109", 942373266.5732109}, {"1,7976931348623157e308", std::numeric_limits<double>::max()},
        {"1," + zeros62, 1.0}, {"-1," + zeros62 + "0", -1.0}, {"0," + std::string(70, '3'), 0.3333333333333333},
        {"1" + std::string(70, '0') + "e-70", 1.0}, {" \t" + std::string(80, '7') + "e-80\t ", 0.7777777777777778},
        {std::string(70, '1') + "x", std::nullopt}, {"1," + zeros62 + ",0", std::nullopt}, {"1,8e308", std::nullopt},
        // A thousand decimals and an exponent of five digits: 1,23e9152, far past the largest double.
        {"0," + std::string(997, '0') + "123e10150", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 0;
        ASSERT_EQ(TryStrToFloat(c.text, value), c.value.has_value());
        if (!c.value) continue;
        EXPECT_EQ(value, *c.value);
        EXPECT_EQ(std::signbit(value), std::signbit(*c.value));
    }
}

TEST(StrToFloat, IgnoresTheSystemLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_DOUBLE_EQ(StrToFloat("1,25"), 1.25);
    EXPECT_EQ(FormatFloat("0.00", 1.25), "1,25");
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(StrToFloat, MessageQuotesTheText)
{
    try {
        StrToFloat("x1");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'x1' nie jest poprawną liczbą rzeczywistą");
    }
}

struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// A number kept for its text follows every new text, and a text that is no number raises each time
// it is read, leaving the last number for the text that had it.
TEST(ZapamietanaLiczba, FollowsItsTextAndRaisesForOneThatIsNoNumber)
{
    ZapamietanaLiczba liczba;
    EXPECT_EQ(liczba.Z("2,5"), 2.5);
    EXPECT_EQ(liczba.Z("2,5"), 2.5);
    EXPECT_EQ(liczba.Z("-4"), -4.0);
    EXPECT_THROW(liczba.Z("4.0"), EConvertError);
    EXPECT_THROW(liczba.Z("4.0"), EConvertError);
    EXPECT_EQ(liczba.Z("-4"), -4.0);
    EXPECT_THROW(ZapamietanaLiczba().Z(""), EConvertError);
}

TEST(StrToInt, ReadsWhole32BitNumbers)
{
    const IntCase cases[] = {
        {"31", 31}, {"-7", -7}, {"+7", 7}, {"  12", 12}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"20,5", std::nullopt},
        {"", std::nullopt}, {"  ", std::nullopt}, {"12 ", std::nullopt}, {"1e3", std::nullopt},
        {"-", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) EXPECT_EQ(StrToInt(c.text), *c.value);
        else EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
}

struct FormatCase {
    const char* pattern;
    double value;
    const char* text;
};

TEST(FormatFloat, RoundsTiesAwayFromZeroOnTheDecimalValue)
{
    const FormatCase cases[] = {
        {"0", 2.5, "3"}, {"0", 3.5, "4"}, {"0", -2.5, "-3"}, {"0", 0.4, "0"},
        {"0.00", 0.125, "0,13"}, {"0.00", 2.675, "2,68"}, {"0.00", 1.005, "1,01"},
        {"0.0", -2.04, "-2,0"}, {"0.0", -0.04, "0,0"}, {"0.0", 9.96, "10,0"}, {"0.0", 99.95, "100,0"},
        {"0.000", 0.0005, "0,001"}, {"0.000", 1234567.8915, "1234567,892"},
        {"0", 26270.4, "26270"}, {"0.00", 0.0, "0,00"}, {"0.0", 1e-9, "0,0"},
        {"0.00", 32.6, "32,60"}, {"0.0", 2777.7777, "2777,8"}, {"#.00", 0.5, ",50"},
        {"0.##", 1.5, "1,5"}, {"0.##", 2.0, "2"}, {"00", 7, "07"}, {"0.0", 123456789012.34, "123456789012,3"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text);
    }
}

// The fifteen significant digits are the nearest ones, ties to even, at every magnitude; only the
// rounding to the shown decimals takes ties away from zero.
TEST(FormatFloat, TakesTheNearestFifteenDigitsFirst)
{
    const FormatCase cases[] = {
        {"0", 123456789012344.5, "123456789012344"}, {"0", 123456789012345.5, "123456789012346"},
        {"0.0", 12345678901234.25, "12345678901234,2"}, {"0.0", 12345678901234.75, "12345678901234,8"},
        {"0", 1000000000000005.0, "1000000000000000"}, {"0", 1000000000000015.0, "1000000000000020"},
        {"0", 999999999999999.5, "1000000000000000"}, {"0.0", 99999999999999.95, "100000000000000,0"},
        {"0.000000000000000", 1.23456789012345e-13, "0,000000000000123"}, {"0.0000000000000", 5e-14, "0,0000000000001"},
        {"0.0", 4.9406564584124654e-324, "0,0"}, {"0.###############", 0.1, "0,1"}, {"#.#", 0.95, "1"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text);
    }
}

TEST(FormatFloat, ReadsBackWhatItWrites)
{
    for (double v : {0.036, 1.5, -17.25, 3800.0, 0.3})
        EXPECT_DOUBLE_EQ(StrToFloat(FormatFloat("0.000", v)), v);
}

// A field never shows "INF" or "NAN": the formatting fails as the arithmetic that made the value.
TEST(FormatFloat, ANonFiniteValueRaisesTheErrorOfItsArithmetic)
{
    EXPECT_THROW(FormatFloat("0.00", 1e308 * 10), EOverflow);
    EXPECT_THROW(FormatFloat("0", -1e308 * 10), EOverflow);
    EXPECT_THROW(FormatFloat("0.0", std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    EXPECT_EQ(FormatFloat("0", 1e308), "1" + std::string(308, '0'));
}

TEST(FloatToStr, WritesTheGeneralFormThatReadsBackTheSame32BitValue)
{
    const std::pair<float, const char*> cases[] = {
        {2.7f, "2,70000004768372"}, {2.5f, "2,5"}, {1.2f, "1,20000004768372"}, {0.9f, "0,899999976158142"},
        {-1.2f, "-1,20000004768372"}, {0.0f, "0"}, {10.0f, "10"}, {1e20f, "1,00000002004088E20"},
        {1.5e-6f, "1,50000005305628E-6"}, {0.00002f, "0,0000199999994947575"}, {0.5f, "0,5"}, {-3.0f, "-3"},
    };
    for (auto [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FloatToStr(value), text);
        EXPECT_EQ(Single(StrToFloat(FloatToStr(value))), value);
    }
    const std::pair<double, const char*> limits[] = {
        {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {0.00001, "0,00001"}, {0.0000099, "9,9E-6"},
        {0.000123, "0,000123"}, {-1e-7, "-1E-7"},
    };
    for (auto [value, text] : limits) EXPECT_EQ(FloatToStr(value), text);
}

TEST(Round, TakesHalvesToTheEvenNeighbour)
{
    const std::pair<double, std::int64_t> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.51, 3},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(Round(value), expected) << value;
    EXPECT_THROW(Round(NAN), EInvalidOp);
    EXPECT_THROW(Round(1e300), EInvalidOp);
}

TEST(Single, KeepsTheValueAs32BitFloat)
{
    // 32.6 as a 32-bit float lies just below 32.6: the legal check depends on it.
    EXPECT_LT(static_cast<double>(Single(32.6)), 32.6);
    EXPECT_EQ(Single(0.5), 0.5f);
}

} // namespace
