#include "platform/base/Numbers.h"

#include "platform/base/Errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace orvik {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Whole numbers up to this are exact doubles.
constexpr std::uint64_t ExactMantissaLimit = std::uint64_t{1} << 53;

// A real in Polish notation taken apart: [sign] whole [, fraction] [e [sign] exponent], with the
// values of its digits gathered on the way as long as they are small enough to matter.
struct PolishReal {
    bool negative = false;
    std::string_view whole;
    bool hasComma = false;
    std::string_view fraction;
    bool hasExponent = false;
    char exponentSign = 0;
    std::string_view exponent;
    std::uint64_t mantissa = 0;      // whole and fraction as one number; past ExactMantissaLimit it stops
    std::uint32_t exponentValue = 0; // past 1000 it stops
};

bool splitReal(std::string_view s, PolishReal& real)
{
    const char* p = s.data();
    const char* const end = p + s.size();
    // The digits from here on, their value added to `number` until it passes `limit`.
    const auto digits = [&p, end](auto& number, auto limit) {
        const char* const first = p;
        for (; p != end && isDigit(*p); ++p)
            if (number <= limit) number = number * 10 + static_cast<unsigned>(*p - '0');
        return std::string_view(first, static_cast<std::size_t>(p - first));
    };
    if (p != end && (*p == '+' || *p == '-')) real.negative = *p++ == '-';
    real.whole = digits(real.mantissa, ExactMantissaLimit);
    if (p != end && *p == DecimalSeparator) {
        real.hasComma = true;
        ++p;
        real.fraction = digits(real.mantissa, ExactMantissaLimit);
    }
    if (real.whole.empty() && real.fraction.empty()) return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        real.hasExponent = true;
        ++p;
        if (p != end && (*p == '+' || *p == '-')) real.exponentSign = *p++;
        real.exponent = digits(real.exponentValue, std::uint32_t{1000});
        if (real.exponent.empty()) return false;
    }
    return p == end;
}

constexpr double ExactPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Most fields hold a few digits: a mantissa up to 2^53 and a power of ten up to 10^22 are both exact
// doubles, so one multiplication or division, rounded once, is the nearest double that from_chars
// would give too.
bool readShortReal(const PolishReal& real, double& value)
{
    // Past their limits the gathered values stopped growing and are no longer the text's.
    if (real.mantissa > ExactMantissaLimit || real.exponentValue > 1000 || real.fraction.size() > 1000) return false;
    const int exponent = (real.exponentSign == '-' ? -1 : 1) * static_cast<int>(real.exponentValue)
                         - static_cast<int>(real.fraction.size());
    if (exponent < -22 || exponent > 22) return false;
    const auto mantissa = static_cast<double>(real.mantissa);
    const double magnitude = exponent < 0 ? mantissa / ExactPowersOf10[-exponent] : mantissa * ExactPowersOf10[exponent];
    value = real.negative ? -magnitude : magnitude;
    return true;
}

// Any other real goes to from_chars in the C form, which is never longer than the Polish text.
bool readRealInCForm(const PolishReal& real, double& value)
{
    const std::size_t length = real.negative + real.whole.size() + real.hasComma + real.fraction.size()
                               + real.hasExponent + (real.exponentSign != 0) + real.exponent.size();
    char onStack[64];
    std::string onHeap;
    char* first = onStack;
    if (length > sizeof onStack) {
        onHeap.resize(length);
        first = onHeap.data();
    }
    char* out = first;
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    if (real.negative) *out++ = '-';
    put(real.whole);
    if (real.hasComma) {
        *out++ = '.';
        put(real.fraction);
    }
    if (real.hasExponent) {
        *out++ = 'e';
        if (real.exponentSign != 0) *out++ = real.exponentSign;
        put(real.exponent);
    }
    double parsed = 0;
    auto [end, ec] = std::from_chars(first, out, parsed);
    if (ec != std::errc() || end != out || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

} // namespace

bool TryStrToFloat(std::string_view text, double& value)
{
    PolishReal real;
    if (!splitReal(trimBlanks(text), real)) return false;
    return readShortReal(real, value) || readRealInCForm(real, value);
}

bool TryStrToSingle(std::string_view text, float& value)
{
    double real = 0;
    if (!TryStrToFloat(text, real)) return false;
    // Beyond the largest single the record would hold an infinity.
    if (!std::isfinite(real) || std::fabs(real) > std::numeric_limits<float>::max()) return false;
    value = Single(real);
    return true;
}

double StrToFloat(std::string_view text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw EConvertError(quoted(text) + " nie jest poprawną liczbą rzeczywistą");
    return value;
}

double FieldToFloat(std::string_view text, NazwaPola field)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw EFieldConvertError(field, quoted(text) + " nie jest poprawną liczbą rzeczywistą");
    return value;
}

bool TryStrToInt(std::string_view text, std::int32_t& value)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return false;
    std::int64_t magnitude = 0;
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1) return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(quoted(text) + " nie jest poprawną liczbą całkowitą");
    return value;
}

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

namespace {

struct PatternShape {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

PatternShape readPattern(std::string_view pattern)
{
    PatternShape shape;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.' && !afterPoint) afterPoint = true;
        else if (c == '0' && !afterPoint) ++shape.minIntegerDigits;
        else if (c == '0') { ++shape.minDecimals; ++shape.maxDecimals; }
        else if (c == '#' && afterPoint) ++shape.maxDecimals;
    }
    return shape;
}

constexpr int SignificantDigits = 15;

template <std::size_t Count>
constexpr std::array<std::uint64_t, Count> powersOf(std::uint64_t base)
{
    std::array<std::uint64_t, Count> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= base;
    }
    return powers;
}

constexpr auto PowersOf10 = powersOf<SignificantDigits + 1>(10);
constexpr auto PowersOf5 = powersOf<28>(5); // 5^27 still fits 64 bits

// The value's first 15 significant digits as to_chars writes them in scientific form with 14
// decimals, as one number d1d2...d15 (d1 not zero unless the value is), the decimal point after
// `pointPosition` of them (which may be negative or past the end).
struct DecimalDigits {
    std::uint64_t digits = 0;
    int pointPosition = 0;
};

// For magnitudes from 1e-13 to 1e15 the value times 10^p is m * 5^p / 2^shift exactly (m the 53-bit
// significand, p at most 27, shift between 3 and 71): one 128-bit product, rounded to the nearest
// integer with ties to even, gives the very digits to_chars rounds to, without its tables.
bool exactDecimal(double magnitude, DecimalDigits& decimal)
{
    if (magnitude == 0) {
        decimal = {0, 1};
        return true;
    }
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;
    if (binaryExponent == -1023) return false; // subnormal
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // floor(binaryExponent * log10(2)) is the decimal exponent or one less: more than 15 digits say which
    for (int exponent = (binaryExponent * 78913) >> 18;; ++exponent) {
        const int p = SignificantDigits - 1 - exponent;
        if (p < 0 || p >= static_cast<int>(PowersOf5.size())) return false;
        const int shift = 52 - binaryExponent - p;
        const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * PowersOf5[p];
        std::uint64_t digits = static_cast<std::uint64_t>(scaled >> shift);
        if (digits >= PowersOf10[SignificantDigits]) continue;
        const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(digits) << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && digits % 2 == 1)) ++digits;
        if (digits == PowersOf10[SignificantDigits]) {
            digits = PowersOf10[SignificantDigits - 1];
            ++exponent;
        }
        decimal = {digits, exponent + 1};
        return true;
    }
}

DecimalDigits toDecimal(double magnitude)
{
    DecimalDigits decimal;
    if (exactDecimal(magnitude, decimal)) return decimal;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view text(buffer, result.ptr - buffer); // d.ddddddddddddddde±xx
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (isDigit(c)) decimal.digits = decimal.digits * 10 + static_cast<unsigned>(c - '0');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    decimal.pointPosition = exponent + 1;
    return decimal;
}

} // namespace

std::string FormatFloat(std::string_view pattern, double value)
{
    // A field never shows "INF" or "NAN": the step that made such a value fails instead.
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value)) throw EOverflow();

    const PatternShape shape = readPattern(pattern);
    const bool negative = value < 0;
    const DecimalDigits decimal = toDecimal(std::fabs(value));

    // Keep the digits down to the last shown decimal, rounding half away from zero: `shown` has
    // `count` digits, the point after `point` of them; zeros past its last digit are implied.
    const int kept = decimal.pointPosition + shape.maxDecimals;
    std::uint64_t shown = 0;
    int count = 0;
    int point = decimal.pointPosition;
    if (kept >= SignificantDigits) {
        shown = decimal.digits;
        count = SignificantDigits;
    } else if (kept >= 0) {
        const std::uint64_t dropped = PowersOf10[SignificantDigits - kept];
        shown = decimal.digits / dropped + (decimal.digits % dropped >= dropped / 2 ? 1 : 0);
        count = kept;
        if (shown == PowersOf10[kept]) { // the carry adds a digit in front
            ++count;
            ++point;
        }
    }
    if (shown == 0) count = 0;
    else for (; shown % 10 == 0; --count) shown /= 10; // trailing zeros show only as the pattern wants

    const int integerCount = count > 0 ? std::max(point, 0) : 0;
    const int integerWidth = std::max(integerCount, shape.minIntegerDigits);
    const int fractionCount = count > 0 ? std::clamp(count - point, shape.minDecimals, shape.maxDecimals) : shape.minDecimals;
    const bool minus = negative && count > 0; // no "-0"
    const int length = minus + integerWidth + (fractionCount > 0 ? 1 + fractionCount : 0);

    std::string text(std::max(length, 1), '0');
    if (minus) text[0] = '-';
    char* const separator = text.data() + minus + integerWidth;
    if (fractionCount > 0) *separator = DecimalSeparator;
    for (int i = count - 1; i >= 0; --i, shown /= 10)
        *(i < point ? separator - point + i : separator + 1 + i - point) = static_cast<char>('0' + shown % 10);
    return text;
}

namespace {

// The significant digits of a value that is not zero, trailing zeros dropped, and where its
// decimal point stands.
struct GeneralDigits {
    std::string digits;
    int point;
};

GeneralDigits generalDigits(double value)
{
    const DecimalDigits decimal = toDecimal(std::fabs(value));
    char buffer[SignificantDigits]; // a value that is not zero has all fifteen
    std::to_chars(buffer, buffer + SignificantDigits, decimal.digits);
    std::string digits(buffer, SignificantDigits);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return {digits, decimal.pointPosition};
}

std::string exponentForm(bool negative, const GeneralDigits& g)
{
    std::string text = negative ? "-" : "";
    text += g.digits[0];
    if (g.digits.size() > 1) text += DecimalSeparator + g.digits.substr(1);
    const int exponent = g.point - 1;
    return text + "E" + (exponent < 0 ? "-" : "") + std::to_string(std::abs(exponent));
}

} // namespace

std::string FloatToStr(double value)
{
    if (!std::isfinite(value)) throw EInvalidOp();
    if (value == 0) return "0";
    const GeneralDigits g = generalDigits(value);
    const int count = static_cast<int>(g.digits.size());
    const int point = g.point;
    if (std::fabs(value) >= 0.00001 && point <= 15) {
        std::string text = value < 0 ? "-" : "";
        if (point <= 0) text += "0" + std::string(1, DecimalSeparator) + std::string(-point, '0') + g.digits;
        else if (point >= count) text += g.digits + std::string(point - count, '0');
        else text += g.digits.substr(0, point) + DecimalSeparator + g.digits.substr(point);
        return text;
    }
    return exponentForm(value < 0, g);
}

std::string FloatToStrExponent(double value)
{
    if (!std::isfinite(value)) throw EInvalidOp();
    if (value == 0) return "0";
    return exponentForm(value < 0, generalDigits(value));
}

std::int64_t Round(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) throw EInvalidOp();
    const double whole = std::nearbyint(value); // the default rounding mode: half to even
    return static_cast<std::int64_t>(whole);
}

} // namespace orvik
