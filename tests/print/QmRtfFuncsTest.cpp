#include "print/QmDrawTarget.h"
#include "print/QmRtfFuncs.h"
#include "print/QmStream.h"

#include <QImage>

#include <gtest/gtest.h>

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

TEST(DrawRtfPlainText, DrawsTheChosenCharacters)
{
    TQmMemo memo;
    memo.SetContent("{\\rtf1 MMMM\\par MMMM}");
    auto render = [&](int first, int last) {
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TQmDrawTarget target(image, 100, 100);
            DrawRtfPlainText(target, memo, first, last, {10, 10, 200, 90}, false);
        }
        return image;
    };
    const QImage all = render(0, -1);
    const int firstLine = darkPixels(all, QRect(10, 10, 190, 16));
    const int secondLine = darkPixels(all, QRect(10, 26, 190, 16));
    EXPECT_GT(firstLine, 0);
    EXPECT_GT(secondLine, 0);
    EXPECT_EQ(darkPixels(all, QRect(0, 0, 400, 10)), 0);

    const QImage none = render(0, 0);
    EXPECT_EQ(darkPixels(none, none.rect()), 0);
    const QImage firstOnly = render(0, 4);
    EXPECT_EQ(darkPixels(firstOnly, QRect(10, 10, 190, 16)), firstLine);
    EXPECT_EQ(darkPixels(firstOnly, QRect(10, 26, 190, 16)), 0);
}

} // namespace
