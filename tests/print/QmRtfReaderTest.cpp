// The reader of rich text: what each control word does to the document, the range of characters
// a page asks for, and damaged or hostile texts, which must neither crash nor hang it.
#include "print/QmDrawTarget.h"
#include "print/QmRtfFuncs.h"
#include "print/QmRtfReader.h"

#include "RtfFixture.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace orvik;
using namespace orvik::test;

namespace {

// The characters of the text the document shows in UTF-8, a paragraph end as CR.
std::string shownText(const QTextDocument& document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\r');
    text.remove(ZeroWidthSpace);
    return text.toStdString();
}

// The character format of a word's first letter.
QTextCharFormat formatOf(const QTextDocument& document, const QString& word)
{
    const qsizetype at = document.toRawText().indexOf(word);
    EXPECT_GE(at, 0) << word.toStdString();
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(static_cast<int>(at) + 1);
    return cursor.charFormat();
}

TEST(ReadRtf, EveryFeatureOfTheFixture)
{
    const std::unique_ptr<QTextDocument> document = ReadRtf(RtfWithEveryFeature);
    EXPECT_EQ(shownText(*document),
              std::string("Zwykły pogrubiony, kursywa, obie, podkreślony, przekreślony.\rWyśrodkowany\r"
                                "Dosunięty w prawo\rJustowany akapit pisany krójem Times New Roman z wcięciami, "
                                "który jest na tyle długi, że zawija się w kilku wierszach i pokazuje wyrównanie "
                                "tekstu do obu krawędzi strony.\rLinia\u2028druga\tpo tabulatorze, €uro i ł "
                                "niebieski\rKoniec\r"));

    struct CharacterCase {
        const char* word;
        std::function<bool(const QTextCharFormat&)> holds;
    };
    const auto plain = [](const QTextCharFormat& f) {
        return f.fontWeight() == QFont::Normal && !f.fontItalic() && !f.fontUnderline() && !f.fontStrikeOut();
    };
    const CharacterCase characters[] = {
        {"Zwykły", [&](const QTextCharFormat& f) {
             return plain(f) && f.fontFamilies().toStringList() == QStringList{"Liberation Sans"}
                    && f.property(QTextFormat::FontPixelSize).toInt() == 200
                    && f.foreground().color() == QColor(Qt::black);
         }},
        {"pogrubiony", [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold && !f.fontItalic(); }},
        {"kursywa", [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Normal && f.fontItalic(); }},
        {"obie", [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold && f.fontItalic(); }},
        {"podkreślony", [](const QTextCharFormat& f) { return f.fontUnderline() && !f.fontStrikeOut(); }},
        {"przekreślony", [](const QTextCharFormat& f) { return f.fontStrikeOut() && !f.fontUnderline(); }},
        {"Wyśrodkowany", [](const QTextCharFormat& f) { return f.property(QTextFormat::FontPixelSize).toInt() == 320; }},
        {"prawo", [](const QTextCharFormat& f) { return f.foreground().color() == QColor(255, 0, 0); }},
        {"Justowany", [](const QTextCharFormat& f) {
             return f.fontFamilies().toStringList() == QStringList{"Liberation Serif"};
         }},
        {"niebieski", [](const QTextCharFormat& f) { return f.foreground().color() == QColor(0, 0, 255); }},
        {"Koniec", [&](const QTextCharFormat& f) {
             return plain(f) && f.foreground().color() == QColor(Qt::black)
                    && f.fontFamilies().toStringList() == QStringList{"Liberation Sans"};
         }},
    };
    for (const CharacterCase& c : characters)
        EXPECT_TRUE(c.holds(formatOf(*document, QString::fromUtf8(c.word)))) << c.word;

    struct ParagraphCase {
        Qt::Alignment alignment;
        int left, right, firstLine, before, after;
    };
    const ParagraphCase paragraphs[] = {
        {Qt::AlignLeft, 0, 0, 0, 0, 0},     {Qt::AlignHCenter, 0, 0, 0, 0, 0},     {Qt::AlignRight, 0, 0, 0, 0, 0},
        {Qt::AlignJustify, 720, 720, -360, 240, 120}, {Qt::AlignLeft, 0, 0, 0, 0, 0}, {Qt::AlignLeft, 0, 0, 0, 0, 0},
    };
    QTextBlock block = document->begin();
    for (const ParagraphCase& p : paragraphs) {
        ASSERT_TRUE(block.isValid());
        SCOPED_TRACE(block.text().toStdString());
        const QTextBlockFormat f = block.blockFormat();
        EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, p.alignment);
        EXPECT_EQ(f.leftMargin(), p.left);
        EXPECT_EQ(f.rightMargin(), p.right);
        EXPECT_EQ(f.textIndent(), p.firstLine);
        EXPECT_EQ(f.topMargin(), p.before);
        EXPECT_EQ(f.bottomMargin(), p.after);
        block = block.next();
    }
    EXPECT_EQ(document->defaultTextOption().tabStopDistance(), 720);
}

TEST(ReadRtf, CharactersCodePagesAndSkippedGroups)
{
    struct Case {
        const char* rtf;
        const char* shown;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi caf\'b3\'e6})", "cafłć"},                    // cp1250 unless the text says otherwise
        {R"({\rtf1\ansi\ansicpg1252 caf\'e9\'b3})", "café³"},
        {R"({\rtf1\ansi\ansicpg99999 caf\'b3})", "cafł"},             // a code page nobody knows: cp1250
        {R"({\rtf1\uc2\u322\'3f\'3fx\u322?yz})", "łxłz"},            // \uc2: two characters stand in
        {R"({\rtf1{\uc2\u322\'3f\'3f}\u322?x})", "łłx"},             // \uc ends with its group
        {R"({\rtf1\uc0\u322 x\u-3913?})", "łx\uF0B7?"},
        {R"({\rtf1 a{\*\nieznany b{c}}d{\pict\pngblip 89504e}e{\fonttbl{\f0 X;}}f})", "adef"},
        {R"({\rtf1 a\bin3 {}}b})", "ab"},
        {R"({\rtf1 a\nieznane12 b\-c\~d\_e\{\}\\})", "abc\u00A0d-e{}\\"},
        {R"({\rtf1 a\par\pard b\line c\tab d})", "a\rb\u2028c\td"},
        {R"({\rtf1 a\u0?\u1?\u13?b\u8233?c})", "ab\u2028c"},         // controls dropped, no paragraph from \u
        {R"({\rtf1 a}b})", "a"},                                       // nothing after the document's group
        {"plain text\r\nline", "plain text\rline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(shownText(*ReadRtf(c.rtf)), c.shown);
    }

    // \plain and \pard go back to the defaults: 12 pt, left, no indent.
    const std::unique_ptr<QTextDocument> reset =
        ReadRtf(R"({\rtf1\b\i\fs40\qc\li300 a\plain b\par\pard c})");
    EXPECT_EQ(formatOf(*reset, "b").fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOf(*reset, "b").property(QTextFormat::FontPixelSize).toInt(), 240);
    EXPECT_EQ(reset->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(reset->firstBlock().blockFormat().leftMargin(), 300);
    EXPECT_EQ(reset->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(reset->lastBlock().blockFormat().leftMargin(), 0);
}

// A page shows a range of the memo: the characters and paragraph ends of the range, each paragraph
// with the formatting of the whole paragraph it comes from.
TEST(ReadRtf, ARangeKeepsItsParagraphsFormatting)
{
    const QString all = ReadRtf(RtfWithEveryFeature)->toRawText();
    const int first = static_cast<int>(all.indexOf("rodkowany"));
    const int last = static_cast<int>(all.indexOf(" w prawo"));
    const std::unique_ptr<QTextDocument> range = ReadRtf(RtfWithEveryFeature, first, last);
    EXPECT_EQ(shownText(*range), "rodkowany\rDosunięty");
    EXPECT_EQ(range->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(range->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(formatOf(*range, "rodkowany").property(QTextFormat::FontPixelSize).toInt(), 320);

    EXPECT_EQ(shownText(*ReadRtf(RtfWithEveryFeature, -5, 6)), "Zwykły");
    for (const auto& [from, to] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{100000, -1}})
        EXPECT_EQ(shownText(*ReadRtf(RtfWithEveryFeature, from, to)), "") << from << ".." << to;
    EXPECT_EQ(shownText(*ReadPlainText("{\\rtf1 ab\r\ncd", 7, -1)), "ab\rcd");
}

// Reads the text, lays it out on a page's width and draws it onto a small page.
void readLayOutAndDraw(const std::string& rtf)
{
    const std::unique_ptr<QTextDocument> document = ReadRtf(rtf);
    document->setTextWidth(9360);
    document->size();
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        TQmDrawTarget target(page, 96, 96);
        TQmMemo memo;
        memo.SetContent(rtf);
        DrawRtf(target, memo, 0, -1, {0.1L, 0.1L, 1.0L, 1.0L}, 96, 96, true);
    }
}

// Seeded mutations of the fixture: bytes changed, inserted, deleted, copied elsewhere, the text cut
// short. None may crash the reader or keep it long (CTest's timeout ends a hang).
TEST(ReadRtf, DamagedTextsAreReadInBoundedTime)
{
    std::mt19937 random(20431);
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const std::string fixture(RtfWithEveryFeature);
    const std::string syntax = "{}\\'*;-0123456789 abcdefiklpqrstu\r\n";
    for (int k = 0; k < 1500; ++k) {
        std::string rtf = fixture;
        for (std::size_t m = 1 + pick(8); m > 0; --m) {
            // Most mutants keep the opening "{\rtf", so that the reader, not the plain text, reads them.
            const std::size_t at = (k % 4 == 0 ? 0 : 5) + pick(rtf.size() - 5);
            switch (pick(5)) {
            case 0: rtf[at] = static_cast<char>(pick(256)); break;
            case 1: rtf.insert(at, 1, syntax[pick(syntax.size())]); break;
            case 2: rtf.erase(at, pick(40)); break;
            case 3: rtf.insert(at, rtf.substr(pick(rtf.size()), pick(80))); break;
            default: rtf.resize(at); break;
            }
            if (rtf.size() < 6) rtf = "{\\rtf1";
        }
        readLayOutAndDraw(rtf);
    }
}

// Texts made to break a reader: nesting without end, words and numbers without end, binary data
// longer than the text, fallbacks longer than the text, halves of surrogate pairs, tables with
// numbers out of range, a huge paragraph count and a word longer than any line.
TEST(ReadRtf, HostileTextsAreReadInBoundedTime)
{
    const std::string deep = std::string(100000, '{') + "głęboko" + std::string(100000, '}');
    std::string paragraphs;
    for (int k = 0; k < 20000; ++k) paragraphs += "\\par ";
    struct Case {
        std::string rtf;
        std::string shown;
    };
    const Case cases[] = {
        {"{\\rtf1 start {{{w}}} " + deep + " koniec}", "start w  koniec"},
        {"{\\rtf1 \\" + std::string(1000000, 'x') + "1 a}", "a"},
        {"{\\rtf1\\fs99999999999999999999 a\\li-99999999999 b\\fi99999999999\\sb-5 c\\deftab0 d}", "abcd"},
        {"{\\rtf1\\bin99999999999 a}", ""},
        {"{\\rtf1\\uc99999999\\u322 abcdefghijklmnopqrstuvwxyz}", "łqrstuvwxyz"},
        {"{\\rtf1 a\\u-10179?b\\u99999999?c}", "a\uFFFDbc"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1{\\colortbl;\\red999\\green-5;}\\cf1 x\\cf99 y\\cf-1 z}", "xyz"},
        {"{\\rtf1{\\fonttbl{\\f-5 Z;}{\\f0;}\\f7 bez średnika}\\f-5 x\\f123 y\\f7 z}", "xyz"},
        {"{\\rtf1 " + paragraphs + "}", std::string(20000, '\r')},
        {"{\\rtf1 " + std::string(200000, 'w') + "}", std::string(200000, 'w')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf.substr(0, 60));
        EXPECT_EQ(shownText(*ReadRtf(c.rtf)), c.shown);
        readLayOutAndDraw(c.rtf);
    }
}

} // namespace
