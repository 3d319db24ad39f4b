#include "platform/base/Cp1250.h"

#include "platform/base/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvik {
namespace {

// Unicode code points of bytes 0x80..0xFF.
constexpr std::array<char32_t, 128> upperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// The byte of each code point below U+0300 (0 for none): the Latin letters that most texts hold
// are found without a search.
constexpr std::size_t latinEnd = 0x300;
constexpr std::array<std::uint8_t, latinEnd> latinBytes = [] {
    std::array<std::uint8_t, latinEnd> bytes{};
    for (std::size_t i = 0; i < upperHalf.size(); ++i)
        if (upperHalf[i] < latinEnd) bytes[upperHalf[i]] = static_cast<std::uint8_t>(0x80 + i);
    return bytes;
}();

char encodeCodePoint(char32_t cp)
{
    if (cp < 0x80) return static_cast<char>(cp);
    if (cp < latinEnd) return latinBytes[cp] != 0 ? static_cast<char>(latinBytes[cp]) : '?';
    for (std::size_t i = 0; i < upperHalf.size(); ++i)
        if (upperHalf[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

void appendCp1250(std::string& out, std::uint8_t b)
{
    if (b < 0x80) out += static_cast<char>(b);
    else AppendUtf8(out, upperHalf[b - 0x80]);
}

// The length of the run of bytes from `from` that keep, one for one, what they are.
template <typename Keeps>
std::size_t RunOf(std::string_view text, std::size_t from, Keeps keeps)
{
    std::size_t end = from;
    while (end < text.size() && keeps(static_cast<std::uint8_t>(text[end]))) ++end;
    return end - from;
}

bool IsAscii(std::uint8_t b) { return b < 0x80; }
bool IsPrintableAscii(std::uint8_t b) { return b >= 0x20 && b < 0x80; }

// A byte the code page leaves unassigned reads as a C1 control (U+0080..U+009F), which no
// assigned byte is.
bool IsUnassigned(std::uint8_t b) { return b >= 0x80 && upperHalf[b - 0x80] < 0xA0; }

} // namespace

std::string Utf8ToCp1250(std::string_view utf8)
{
    // A character takes one byte, never more than it takes in UTF-8.
    std::string out(utf8.size(), '\0');
    out.resize(Utf8ToCp1250(utf8, out));
    return out;
}

// Runs of ASCII, most of any text, are copied whole.
std::size_t Utf8ToCp1250(std::string_view utf8, std::span<char> out)
{
    std::size_t written = 0;
    for (std::size_t i = 0; i < utf8.size() && written < out.size();) {
        const std::size_t ascii = std::min(RunOf(utf8, i, IsAscii), out.size() - written);
        std::copy_n(utf8.data() + i, ascii, out.data() + written);
        written += ascii;
        i += ascii;
        if (i < utf8.size() && written < out.size()) out[written++] = encodeCodePoint(NextCodePoint(utf8, i));
    }
    return written;
}

bool IsCp1250Text(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x80) continue;
        const auto b = static_cast<std::uint8_t>(encodeCodePoint(cp));
        if (b == '?' || IsUnassigned(b)) return false;
    }
    return true;
}

std::vector<std::string> Cp1250LostCharacters(std::string_view utf8)
{
    std::vector<std::string> lost;
    for (std::size_t i = 0; i < utf8.size();) {
        // A malformed sequence reads as U+FFFD, which the code page lacks too.
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x80 || encodeCodePoint(cp) != '?') continue;
        std::string character;
        AppendUtf8(character, cp);
        if (std::find(lost.begin(), lost.end(), character) == lost.end()) lost.push_back(std::move(character));
    }
    return lost;
}

std::string Cp1250ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) appendCp1250(out, static_cast<std::uint8_t>(c));
    return out;
}

std::string Cp1250FieldToUtf8(std::string_view bytes)
{
    std::string out;
    Cp1250FieldToUtf8(bytes, out);
    return out;
}

void Cp1250FieldToUtf8(std::string_view bytes, std::string& out)
{
    // Most texts are printable ASCII up to their end: one copy.
    std::size_t i = RunOf(bytes, 0, IsPrintableAscii);
    out.assign(bytes.data(), i);
    while (i < bytes.size()) {
        const auto b = static_cast<std::uint8_t>(bytes[i++]);
        if (b == 0) break;
        // A control character is dropped; a byte of the upper half is a letter or a sign.
        if (b >= 0x80) appendCp1250(out, b);
        const std::size_t ascii = RunOf(bytes, i, IsPrintableAscii);
        out.append(bytes, i, ascii);
        i += ascii;
    }
}

} // namespace orvik
