#pragma once
// The program's texts are UTF-8; these walk them by character.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvik {

// Reads the character at byte i and moves i past it; a malformed sequence yields U+FFFD and
// moves one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

void AppendUtf8(std::string& out, char32_t codePoint);

// The number of characters.
std::size_t Utf8Length(std::string_view text);

// The first `count` characters.
std::string Utf8Left(std::string_view text, std::size_t count);

// Lower case as the program's locale has it: the letters of the Latin alphabets its code page
// holds (A..Z, Ą, Ć, Ę, Ł, Ń, Ó, Ś, Ź, Ż and the other Central European ones); the rest as it is.
std::string Utf8LowerCase(std::string_view text);

} // namespace orvik
