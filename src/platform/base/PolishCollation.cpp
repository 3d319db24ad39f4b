#include "platform/base/PolishCollation.h"

#include "platform/base/Utf8.h"

#include <cstdint>
#include <string>

namespace orvik {
namespace {

// Code points of the Polish letters in alphabetical order, lower case first, upper case at the
// same index in the second string.
const std::u32string lowerAlphabet = U"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
const std::u32string upperAlphabet = U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";

// Letters sort after every other character, in the Polish order; the rest by code point.
std::uint32_t sortKey(char32_t cp)
{
    for (std::size_t k = 0; k < lowerAlphabet.size(); ++k)
        if (lowerAlphabet[k] == cp || upperAlphabet[k] == cp) return 0x110000 + static_cast<std::uint32_t>(k);
    return cp;
}

} // namespace

int ComparePolish(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint32_t ka = sortKey(NextCodePoint(a, i));
        const std::uint32_t kb = sortKey(NextCodePoint(b, j));
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

} // namespace orvik
