#include "platform/base/Numbers.h"

#include "platform/base/Errors.h"

#include <algorithm>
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

// Rewrites a Polish real into the C form that from_chars reads, or fails.
bool toCForm(std::string_view s, std::string& out)
{
    std::size_t i = 0;
    out.clear();
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) { out += s[i++]; ++mantissaDigits; }
    if (i < s.size() && s[i] == DecimalSeparator) {
        out += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) { out += s[i++]; ++mantissaDigits; }
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
        int exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) { out += s[i++]; ++exponentDigits; }
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

} // namespace

bool TryStrToFloat(std::string_view text, double& value)
{
    std::string cForm;
    if (!toCForm(trimBlanks(text), cForm)) return false;
    const char* first = cForm.data();
    double parsed = 0;
    auto [end, ec] = std::from_chars(first, first + cForm.size(), parsed);
    if (ec != std::errc() || end != first + cForm.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

double StrToFloat(std::string_view text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw EConvertError(quoted(text) + " nie jest poprawną liczbą rzeczywistą");
    return value;
}

double FieldToFloat(std::string_view text, const std::string& field)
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
    const auto point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    shape.minIntegerDigits = static_cast<int>(std::count(integerPart.begin(), integerPart.end(), '0'));
    if (point != std::string_view::npos) {
        for (char c : pattern.substr(point + 1)) {
            if (c == '0') { ++shape.minDecimals; ++shape.maxDecimals; }
            else if (c == '#') ++shape.maxDecimals;
        }
    }
    return shape;
}

// The value's decimal digits to 15 significant places: digits d1 d2 ... with the decimal point
// after `pointPosition` of them (which may be negative or past the end).
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

DecimalDigits toDecimal(double magnitude)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    std::string_view text(buffer, result.ptr - buffer); // d.ddddddddddddddde±xx
    DecimalDigits decimal;
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (isDigit(c)) decimal.digits += c;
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
    DecimalDigits decimal = toDecimal(std::fabs(value));

    // Keep the digits down to the last shown decimal, rounding half away from zero.
    const int kept = decimal.pointPosition + shape.maxDecimals;
    std::string digits;
    if (kept >= 0) {
        digits = decimal.digits.substr(0, std::min<std::size_t>(kept, decimal.digits.size()));
        digits.resize(kept, '0');
        const bool roundUp = kept < static_cast<int>(decimal.digits.size()) && decimal.digits[kept] >= '5';
        if (roundUp) {
            int i = kept - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) ++digits[i];
            else { digits.insert(digits.begin(), '1'); ++decimal.pointPosition; }
        }
    }
    const int integerCount = decimal.pointPosition;
    std::string integerDigits = integerCount > 0 ? digits.substr(0, std::min<std::size_t>(integerCount, digits.size())) : "";
    std::string fraction = integerCount >= 0 ? (static_cast<int>(digits.size()) > integerCount ? digits.substr(integerCount) : "")
                                             : std::string(-integerCount, '0') + digits;
    fraction.resize(shape.maxDecimals, '0');
    while (static_cast<int>(fraction.size()) > shape.minDecimals && fraction.back() == '0') fraction.pop_back();

    integerDigits.erase(0, std::min(integerDigits.find_first_not_of('0'), integerDigits.size()));
    if (static_cast<int>(integerDigits.size()) < shape.minIntegerDigits)
        integerDigits.insert(0, shape.minIntegerDigits - integerDigits.size(), '0');

    const bool allZero = std::all_of(integerDigits.begin(), integerDigits.end(), [](char c) { return c == '0'; })
                         && std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    std::string text = (negative && !allZero) ? "-" : "";
    text += integerDigits;
    if (!fraction.empty()) {
        text += DecimalSeparator;
        text += fraction;
    }
    if (integerDigits.empty() && fraction.empty()) text += '0';
    return text;
}

std::string FloatToStr(double value)
{
    if (!std::isfinite(value)) throw EInvalidOp();
    if (value == 0) return "0";
    DecimalDigits decimal = toDecimal(std::fabs(value));
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    const int count = static_cast<int>(decimal.digits.size());
    const int point = decimal.pointPosition;

    std::string text = value < 0 ? "-" : "";
    if (std::fabs(value) >= 0.00001 && point <= 15) {
        if (point <= 0) text += "0" + std::string(1, DecimalSeparator) + std::string(-point, '0') + decimal.digits;
        else if (point >= count) text += decimal.digits + std::string(point - count, '0');
        else text += decimal.digits.substr(0, point) + DecimalSeparator + decimal.digits.substr(point);
        return text;
    }
    text += decimal.digits[0];
    if (count > 1) text += DecimalSeparator + decimal.digits.substr(1);
    const int exponent = point - 1;
    return text + "E" + (exponent < 0 ? "-" : "") + std::to_string(std::abs(exponent));
}

std::int64_t Round(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) throw EInvalidOp();
    const double whole = std::nearbyint(value); // the default rounding mode: half to even
    return static_cast<std::int64_t>(whole);
}

} // namespace orvik
