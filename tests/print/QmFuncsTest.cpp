#include "platform/base/Utf8.h"
#include "print/QmFuncs.h"
#include "print/QmGraphics.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace orvik;

namespace {

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replace;
    const char* expected;
};

TEST(ReplaceText, ReplacesEveryOccurrence)
{
    const ReplaceCase cases[] = {
        {"Strona {PAGE} z {NUMPAGES}", "{PAGE}", "2", "Strona 2 z {NUMPAGES}"},
        {"{PAGE}{PAGE}", "{PAGE}", "3", "33"},
        {"{page}", "{PAGE}", "3", "{page}"}, // letter case counts
        {"abc", "", "x", "abc"},             // an empty search changes nothing
        {"aaab", "ab", "b", "b"},            // a replacement may form a new occurrence, replaced in turn
        {"a-a", "a", "aa", "aa-aa"},         // a replacement holding the search text ends
        {"", "x", "y", ""},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplaceText(c.text, c.find, c.replace), c.expected);
    }
}

TEST(FontStyleText, LettersForBoldItalicUnderline)
{
    EXPECT_EQ(FontStyleToText({.Bold = true, .Underline = true}), "b,u");
    EXPECT_EQ(FontStyleToText({.StrikeOut = true}), "");
    EXPECT_EQ(FontStyleToText({.Bold = true, .Italic = true, .Underline = true, .StrikeOut = true}), "b,i,u");
    EXPECT_EQ(TextToFontStyle("i"), (TQmFontStyles{.Italic = true}));
    EXPECT_EQ(TextToFontStyle("u,b"), (TQmFontStyles{.Bold = true, .Underline = true}));
    EXPECT_EQ(TextToFontStyle(""), TQmFontStyles{});
}

TEST(CommaText, SplitsAndQuotesAsStoredFormsDo)
{
    const std::vector<std::string> items = CommaTextToItems(R"(720,720, 720 720,"12632256,1,2,4","a""b",,x)");
    const std::vector<std::string> expected = {"720", "720", "720", "720", "12632256,1,2,4", "a\"b", "", "x"};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(ItemsToCommaText({"720", "12632256,1,2,4", "a b", "q\"", ""}), R"(720,"12632256,1,2,4","a b","q""",)");
    EXPECT_EQ(CommaTextToItems(ItemsToCommaText(expected)), expected);
}

TEST(AboutText, VersionFollowsTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(AboutText("TQmPreview"), "TQmPreview v2,96.6");
    EXPECT_EQ(AboutText("TQmPageNavigator"), "TQmPageNavigator v2,96.6");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(AboutText("TQmPreview"), "TQmPreview v2.96.6");
    QLocale::setDefault(previous);
}

TEST(FontMeasuring, InchesDoNotDependOnTheDevice)
{
    TQmDrawFont arial;
    arial.SetName("Arial");
    arial.SetSize(12);
    const long double height = FontHeightInches(arial);
    // Arial and its substitute: a cell of 1.117 em (ascent .905, descent .212), 100 px at 600 dpi.
    EXPECT_NEAR(static_cast<double>(height), 112.0 / 600, 1.0 / 600);

    arial.SetPixelsPerInch(72); // the font's own resolution plays no part
    EXPECT_EQ(FontHeightInches(arial), height);

    const TQmPoint extent = TextExtentInches("Strona 2 z 5", arial);
    EXPECT_EQ(extent.Y, height);
    EXPECT_NEAR(static_cast<double>(extent.X), 0.9, 0.05);
    const TQmPoint twice = TextExtentInches("Strona 2 z 5Strona 2 z 5", arial);
    EXPECT_NEAR(static_cast<double>(twice.X), 2 * static_cast<double>(extent.X), 1.0 / 600);

    TQmDrawFont bigger = arial;
    bigger.SetSize(24);
    EXPECT_NEAR(static_cast<double>(FontHeightInches(bigger)), 2 * static_cast<double>(height), 2.0 / 600);
}

// The characters' advances added up: never narrower than the text is drawn, and wider by no more
// than the pixel added and the rounding, a character; each font answers for itself, however they
// alternate.
TEST(FontMeasuring, TheCharactersAddUpToTheTextsWidth)
{
    TQmDrawFont arial;
    arial.SetName("Arial");
    arial.SetSize(8);
    TQmDrawFont bold = arial;
    bold.SetStyle(TQmFontStyles{.Bold = true});
    TQmDrawFont times = arial;
    times.SetName("Times New Roman");
    times.SetSize(14);
    for (int round = 0; round < 2; ++round)
        for (const TQmDrawFont* font : {&arial, &bold, &times})
            for (const std::string text : {"POWIERZCHNIA", "Ściany zewnętrzne", "0,245", "[W/(m^2*K)]", ""}) {
                SCOPED_TRACE(font->Name() + " " + std::to_string(font->Size()) + " " + text);
                const long double drawn = TextExtentInches(text, *font).X;
                EXPECT_GE(TextWidthBoundInches(text, *font), drawn);
                EXPECT_LE(TextWidthBoundInches(text, *font), drawn + (1.5L * Utf8Length(text) + 1) / 600);
            }
    EXPECT_GT(TextExtentInches("POWIERZCHNIA", bold).X, TextExtentInches("POWIERZCHNIA", arial).X);
}

TEST(PictureConversion, IconsAndJpegs)
{
    QImage iconImage(4, 3, QImage::Format_ARGB32);
    iconImage.fill(Qt::transparent);
    iconImage.setPixel(1, 1, qRgb(255, 0, 0));
    const TQmIcon icon(iconImage);

    const auto bitmap = IconToBitmap(icon);
    EXPECT_EQ(bitmap->Kind(), TQmGraphicKind::Bitmap);
    EXPECT_EQ(bitmap->Width(), 4);
    EXPECT_EQ(bitmap->Height(), 3);
    EXPECT_EQ(bitmap->Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap->Image().pixel(1, 1), qRgb(255, 0, 0));

    const auto jpeg = GraphicToJpeg(*bitmap);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Kind(), TQmGraphicKind::Jpeg);
    EXPECT_EQ(jpeg->Width(), 4);
    const auto again = GraphicToJpeg(*jpeg); // a JPEG is copied as it is
    EXPECT_EQ(again->SaveToBytes(), jpeg->SaveToBytes());
}

} // namespace
