#pragma once
// Numbers as the user sees them: text with a decimal comma, whatever the system locale.
// Parsing follows the rules of the fields the program was made for; formatting follows the
// output patterns ("0", "0.0", "0.00", ...) with ties rounded away from zero on the decimal value.
#include "platform/base/NazwaKontrolki.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

inline constexpr char DecimalSeparator = ',';

// A real in Polish notation: blanks around it, an optional sign, digits with an optional decimal
// comma, an optional exponent. Anything else (empty text, "0.25", "1 000") raises EConvertError.
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& value);
// A real as a 32-bit float holds it, as the optimisation's records do: the text's number in single
// precision. A text that is no number, or whose number a single cannot hold, is refused (false).
bool TryStrToSingle(std::string_view text, float& value);

// StrToFloat of the text of the field `field`: a failure raises EFieldConvertError naming it.
double FieldToFloat(std::string_view text, NazwaPola field);

// A 32-bit integer: optional leading blanks, an optional sign, decimal digits only.
std::int32_t StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, std::int32_t& value);

std::string IntToStr(std::int64_t value);

// Formats with a pattern of the form [#...][0...][.[0...][#...]]: the '0's after the point are
// decimals always shown, the '#'s decimals shown when not zero; the '0's before it the least
// count of integer digits. The value is first taken to 15 significant digits, then rounded half
// away from zero, so 0.125 gives "0,13" and 2.675 gives "2,68". No grouping; no "-0".
// An infinite value raises EOverflow and a not-a-number EInvalidOp: the arithmetic error of the
// step that made it, never a text the next step cannot read.
std::string FormatFloat(std::string_view pattern, double value);

// The general form of a real: at most 15 significant digits, trailing zeros and a needless
// decimal comma dropped, "0" for zero; fixed when the magnitude is at least 0,00001 and its whole
// part has at most 15 digits, else a mantissa and exponent ("1,5E-6", "1E20").
std::string FloatToStr(double value);
// The same digits always as a mantissa and exponent ("1,3E8", "-2,5E-3"; "0" for zero): the
// shortest text of a large round number.
std::string FloatToStrExponent(double value);

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
// A non-finite value or one outside 64 bits raises EInvalidOp.
std::int64_t Round(double value);

// The value as it is held in a 32-bit float (the calculations keep some sums in that precision).
inline float Single(double value) { return static_cast<float>(value); }

} // namespace orvik
