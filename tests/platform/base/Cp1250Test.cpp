#include "platform/base/Cp1250.h"
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

using namespace orvik;

TEST(Cp1250, RoundTripsPolishLettersAndTheNoBreakSpace)
{
    const std::string polish = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    const std::string bytes = Utf8ToCp1250(polish);
    EXPECT_EQ(bytes, "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    EXPECT_EQ(Cp1250ToUtf8(bytes), polish);
    EXPECT_EQ(Utf8ToCp1250("\u00A0"), "\xA0");
    EXPECT_EQ(Cp1250ToUtf8("\xA0"), "\u00A0");
}

TEST(Cp1250, UnknownCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1250("a\u4E2Db"), "a?b");
    EXPECT_EQ(Utf8ToCp1250("\xFF"), "?"); // not UTF-8 at all
    EXPECT_EQ(Utf8ToCp1250("\u00C3\u0080\u02FF\u0300\u20AD"), "?????"); // Latin letters and signs it lacks
    EXPECT_EQ(Utf8Length("żółw"), 4u);
}

// Runs of ASCII are copied whole: a control character or a letter of the upper half at any place
// of a text of any length is still found.
TEST(Cp1250, EveryPlaceOfALongTextIsConverted)
{
    for (std::size_t length = 1; length <= 20; ++length)
        for (std::size_t at = 0; at < length; ++at)
            for (const char odd : {'\x01', '\x1F', '\x7F', '\xA3', '\xB9', '\xFF'}) {
                std::string bytes(length, 'a');
                bytes[at] = odd;
                const bool control = static_cast<unsigned char>(odd) < 0x20;
                const std::string text = std::string(at, 'a') + (control ? "" : Cp1250ToUtf8(std::string(1, odd)))
                                         + std::string(length - at - 1, 'a');
                EXPECT_EQ(Cp1250FieldToUtf8(bytes), text) << length << ' ' << at << ' ' << int(odd);
                // Into a text that held something before: replaced, not appended to.
                std::string wczesniejszy = "poprzedni tekst pola";
                Cp1250FieldToUtf8(bytes, wczesniejszy);
                EXPECT_EQ(wczesniejszy, text) << length << ' ' << at << ' ' << int(odd);
                if (!control) {
                    EXPECT_EQ(Utf8ToCp1250(text), bytes) << length << ' ' << at << ' ' << int(odd);
                }
            }
}

// Written into a field, a text stops where the field ends, a letter of two UTF-8 bytes taking one.
TEST(Cp1250, AFieldTakesAsMuchOfTheTextAsItHolds)
{
    char field[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(Utf8ToCp1250("łąka", std::span(field, 3)), 3u);
    EXPECT_EQ(std::string(field, 4), "\xB3\xB9kx");
    EXPECT_EQ(Utf8ToCp1250("ab", std::span(field, 4)), 2u);
    EXPECT_EQ(Utf8ToCp1250("żółw", std::span(field, 0)), 0u);
}

// The table agrees with the system's own converter for every assigned byte.
TEST(Cp1250, AgreesWithIconv)
{
    iconv_t cd = iconv_open("UTF-8", "CP1250");
    ASSERT_NE(cd, iconv_t(-1));
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) continue;
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        size_t inLeft = 1, outLeft = sizeof out;
        ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), size_t(-1)) << b;
        const std::string expected(out, outPtr);
        EXPECT_EQ(Cp1250ToUtf8(std::string(1, char(b))), expected) << std::hex << b;
        EXPECT_EQ(Utf8ToCp1250(expected), std::string(1, char(b))) << std::hex << b;
    }
    iconv_close(cd);
}

// Lower case covers every capital of the code page, Polish letters first among them, and leaves
// every other character as it is.
TEST(Utf8LowerCase, LowersTheCapitalsOfTheCodePage)
{
    EXPECT_EQ(Utf8LowerCase("ŁUPEK ŹDŹBŁO ĄĆĘŃÓŚŻ"), "łupek źdźbło ąćęńóśż");
    EXPECT_EQ(Utf8LowerCase("ČŘŠŽĽŤŇĎÄÖÜÉÍÝŐŰĂÂÎŞŢ"), "čřšžľťňďäöüéíýőűăâîşţ");
    EXPECT_EQ(Utf8LowerCase("Beton 1,5 × 2 [W/(m*K)] ß"), "beton 1,5 × 2 [w/(m*k)] ß");
    // Every lowered character of the code page stays one of the code page.
    for (int b = 0x20; b < 0x100; ++b) {
        const std::string c = Cp1250ToUtf8(std::string(1, char(b)));
        const std::string lower = Utf8LowerCase(c);
        EXPECT_EQ(Cp1250ToUtf8(Utf8ToCp1250(lower)), lower) << std::hex << b;
        EXPECT_EQ(Utf8LowerCase(lower), lower) << std::hex << b;
    }
}

// A text the code page defines: every character of its table, none it lacks, none of the stand-ins
// of its five unassigned bytes, which would be written back as those bytes.
TEST(Cp1250, DefinesEveryCharacterOfItsTableButTheStandInsOfItsUnassignedBytes)
{
    for (int b = 0x01; b <= 0xFF; ++b) {
        const bool nieprzypisany = b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
        EXPECT_EQ(IsCp1250Text("a" + Cp1250ToUtf8(std::string(1, char(b))) + "ż"), !nieprzypisany) << std::hex << b;
    }
    EXPECT_TRUE(IsCp1250Text(""));
    EXPECT_FALSE(IsCp1250Text("Płyta ☃"));
    EXPECT_FALSE(IsCp1250Text("\u00C3")); // a Latin letter it lacks
    EXPECT_FALSE(IsCp1250Text("a\xFF"));  // not UTF-8 at all
}

// What a text typed for a file of the code page would lose: each character once, in its order.
// "è" is no letter of it (its 0xE8 is "č"); a stand-in of an unassigned byte comes back as it went.
TEST(Cp1250, NamesTheCharactersATextWouldLoseOnceEach)
{
    const struct {
        const char* tekst;
        std::vector<std::string> utracone;
    } przypadki[] = {
        {"Spółdzielnia Zorza, ul. Żółkiewskiego 5", {}},
        {"Čeština, Őrség, €", {}},
        {"\u0081", {}},
        {"", {}},
        {"Zorza ☃", {"☃"}},
        {"中 i ☃, znów 中", {"中", "☃"}},
        {"Crème brûlée", {"è", "û"}},
        {"a\xFF", {"\uFFFD"}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(Cp1250LostCharacters(p.tekst), p.utracone) << p.tekst;
}
