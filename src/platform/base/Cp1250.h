#pragma once
// The single-byte code page of the program's files (Windows-1250). The program holds text as
// UTF-8; files hold one byte per character.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// UTF-8 to cp1250; a character the code page lacks becomes '?'.
std::string Utf8ToCp1250(std::string_view utf8);
// The same written into out, as much of the text as it holds; answers the bytes written.
std::size_t Utf8ToCp1250(std::string_view utf8, std::span<char> out);

// Whether cp1250 defines every character of the UTF-8 text: none it lacks, and none of the
// stand-ins of its five unassigned bytes (U+0081 etc.), which Utf8ToCp1250 would write back as
// those bytes.
bool IsCp1250Text(std::string_view utf8);

// The characters of the UTF-8 text that would not come back as typed once written in cp1250 and
// read again, each once, in the order they first stand there; none when the text comes back whole
// (a stand-in of an unassigned byte goes out as its byte and comes back as it went). A name or a
// field typed for a file of the code page is refused, naming them, rather than stored other than typed.
std::vector<std::string> Cp1250LostCharacters(std::string_view utf8);

// cp1250 to UTF-8; every byte has a character (the five unassigned ones map to U+0081 etc.).
std::string Cp1250ToUtf8(std::string_view bytes);

// A text read from a file for a field, as UTF-8: it ends at its first NUL and every other byte
// below 0x20 is dropped, so a damaged file never puts a control character into a field.
std::string Cp1250FieldToUtf8(std::string_view bytes);
// The same into out, which it replaces.
void Cp1250FieldToUtf8(std::string_view bytes, std::string& out);

} // namespace orvik
