#include "print/QmDrawTarget.h"
#include "print/QmPageList.h"
#include "print/QmRtfFuncs.h"
#include "print/QmStream.h"

#include "RenderHarness.h"
#include "RtfFixture.h"
#include "support/SlowaPdf.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

using namespace orvik;
using namespace std::string_literals;

namespace {

struct PlainCase {
    const char* rtf;
    const char* plain;
};

TEST(RtfToPlainText, KeepsTheTextDropsTheFormatting)
{
    const PlainCase cases[] = {
        {R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;})"
         R"(\viewkind4\uc1\pard\f0\fs20 Zu\'bf\'f3\'b3ty \b bold\b0\par Druga\tab linia\par})",
         "Zużółty bold\rDruga\tlinia\r"},
        {R"({\rtf1{\*\generator Riched20;}\u322?\u-3913?x\{y\}\\})", "ł\xEF\x82\xB7x{y}\\"},
        {R"({\rtf1 a\line b\~c\_d})", "a\rb\xC2\xA0" "c-d"},
        {R"({\rtf1{\info{\title T}}Text})", "Text"},
        {"not rtf at all", "not rtf at all"},
    };
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(RtfToPlainText(c.rtf), c.plain);
    }
}

TEST(TQmMemo, KeepsItsStreamUnchanged)
{
    const std::string rtf = "{\\rtf1\\ansi Tekst\\par}\r\n\0tail"s;
    TQmMemoryStream stream("prefix" + rtf);
    stream.Seek(6);
    std::unique_ptr<TQmMemo> memo = NewHiddenRichEdit();
    LoadRtfFromStream(*memo, stream);
    EXPECT_EQ(GetRtfText(*memo), rtf);
    SetRtfText(*memo, "");
    EXPECT_EQ(GetRtfText(*memo), rtf);
    EXPECT_EQ(memo->PlainText(), "Tekst\r");

    TQmMemo plain(false);
    SetRtfText(plain, "{\\rtf1 x}");
    EXPECT_EQ(plain.PlainText(), "{\\rtf1 x}");
}

int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++count;
    return count;
}

// The memo drawn at 100 per inch into a rectangle given in inches.
QImage drawn(const TQmMemo& memo, int first, int last, const TQmRect& inches, bool wordWrap)
{
    QImage image(800, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TQmDrawTarget target(image, 100, 100);
        DrawRtf(target, memo, first, last, inches, 100, 100, wordWrap);
    }
    return image;
}

TEST(DrawRtf, DrawsTheChosenCharactersInWholeLines)
{
    TQmMemo memo;
    memo.SetContent("{\\rtf1\\fs20 MMMM\\par MMMM}");
    const TQmRect box{0.1L, 0.1L, 2.0L, 0.9L};
    const QImage all = drawn(memo, 0, -1, box, true);
    const int firstLine = darkPixels(all, QRect(10, 10, 190, 17));
    const int secondLine = darkPixels(all, QRect(10, 27, 190, 17));
    EXPECT_GT(firstLine, 0);
    EXPECT_GT(secondLine, 0);
    EXPECT_EQ(darkPixels(all, QRect(0, 0, 800, 10)) + darkPixels(all, QRect(0, 0, 10, 150)), 0);

    EXPECT_EQ(darkPixels(drawn(memo, 0, 0, box, true), all.rect()), 0);
    const QImage firstOnly = drawn(memo, 0, 4, box, true);
    EXPECT_EQ(darkPixels(firstOnly, QRect(10, 10, 190, 17)), firstLine);
    EXPECT_EQ(darkPixels(firstOnly, QRect(10, 27, 190, 17)), 0);
    // A rectangle a line and a half high shows the first line only: no line is cut.
    const QImage oneLine = drawn(memo, 0, -1, {0.1L, 0.1L, 2.0L, 0.35L}, true);
    EXPECT_EQ(darkPixels(oneLine, QRect(10, 10, 190, 17)), firstLine);
    EXPECT_EQ(darkPixels(oneLine, QRect(10, 27, 190, 120)), 0);
}

TEST(DrawRtf, WithoutWordWrapLinesRunTenTimesAsFar)
{
    TQmMemo memo;
    memo.SetContent("{\\rtf1\\fs24 MMMM MMMM MMMM MMMM}");
    const TQmRect narrow{0.1L, 0.1L, 0.6L, 1.4L};
    const QImage wrapped = drawn(memo, 0, -1, narrow, true);
    EXPECT_GT(darkPixels(wrapped, QRect(10, 30, 50, 100)), 0); // further lines below
    EXPECT_EQ(darkPixels(wrapped, QRect(61, 0, 739, 150)), 0);
    const QImage unwrapped = drawn(memo, 0, -1, narrow, false);
    EXPECT_EQ(darkPixels(unwrapped, QRect(0, 30, 800, 120)), 0); // one line
    EXPECT_GT(darkPixels(unwrapped, QRect(61, 0, 739, 30)), 0);  // past the rectangle's right edge
}

const test::SlowoPdf* findWord(const std::vector<test::SlowoPdf>& words, const std::string& text)
{
    for (const test::SlowoPdf& w : words)
        if (w.tekst == text) return &w;
    ADD_FAILURE() << "no word " << text;
    return nullptr;
}

// The fixture printed into a PDF file between 1 in and 5 in from the page's left edge: the fonts
// of its bold and italic runs are embedded, and its paragraphs stand where their alignment and
// indents put them.
TEST(DrawRtf, PrintsEveryFeatureIntoAPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QDir(folder.path()).filePath("rtf.pdf").toStdString();
    ASSERT_TRUE(render::RenderToPdf(
        [](TQmPageList& document) {
            TQmPage& page = document.AddPage();
            page.ShowHeader = false;
            page.ShowFooter = false;
            TQmMemo memo;
            memo.SetContent(std::string(test::RtfWithEveryFeature));
            page.RtfInfo().RichEdit = document.Resources().Memos().Add(memo);
            page.RtfInfo().Rect.SetQmRect({1, 1, 5, 10});
            page.RtfInfo().FirstChar = 0;
            page.RtfInfo().LastChar = -1;
            page.RtfInfo().WordWrap = true;
        },
        file));

    const std::string fonts = render::RunCommand("pdffonts '" + file + "' 2>&1");
    std::set<std::string> faces;
    std::istringstream lines(fonts);
    for (std::string line; std::getline(lines, line);) faces.insert(line.substr(0, line.find(' ')));
    for (const char* face : {"LiberationSans", "LiberationSans-Bold", "LiberationSans-Italic",
                             "LiberationSans-BoldItalic", "LiberationSerif"})
        EXPECT_EQ(faces.count(face), 1u) << face << "\n" << fonts;

    const std::vector<test::StronaPdf> pages = test::SlowaPdf(file);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<test::SlowoPdf>& words = pages[0].slowa;
    constexpr double left = 72, right = 5 * 72.0;
    if (const test::SlowoPdf* w = findWord(words, "Zwykły")) {
        EXPECT_NEAR(w->xMin, left, 1.5);
    }
    if (const test::SlowoPdf* w = findWord(words, "Wyśrodkowany")) {
        EXPECT_NEAR((w->xMin + w->xMax) / 2, (left + right) / 2, 1.5);
    }
    if (const test::SlowoPdf* w = findWord(words, "prawo")) {
        EXPECT_NEAR(w->xMax, right, 1.5);
    }
    // The justified paragraph: its first line starts at \li + \fi, the next ones at \li, and a
    // line that is not its last reaches the right indent.
    if (const test::SlowoPdf* w = findWord(words, "Justowany")) {
        EXPECT_NEAR(w->xMin, left + 36 - 18, 1.5);
    }
    std::map<double, std::pair<double, double>> justified; // the paragraph's lines by their top
    bool inParagraph = false;
    for (const test::SlowoPdf& w : words) {
        if (w.tekst == "Justowany") inParagraph = true;
        if (!inParagraph) continue;
        auto& [from, to] = justified.try_emplace(w.yMin, w.xMin, w.xMax).first->second;
        from = std::min(from, w.xMin);
        to = std::max(to, w.xMax);
        if (w.tekst == "strony.") break;
    }
    ASSERT_GE(justified.size(), 3u);
    EXPECT_NEAR(std::next(justified.begin())->second.first, left + 36, 1.5);
    for (auto line = justified.begin(); line != std::prev(justified.end()); ++line)
        EXPECT_NEAR(line->second.second, right - 36, 1.5);
}

} // namespace
