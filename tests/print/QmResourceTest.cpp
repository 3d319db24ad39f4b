#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmResource.h"
#include "print/QmStream.h"

#include "platform/base/Errors.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace orvik;

namespace {

TQmBrush brush(TQmColor color, TQmBrushStyle style)
{
    TQmBrush b;
    b.Color = color;
    b.Style = style;
    return b;
}

TQmPen pen(TQmColor color, int width, TQmPenStyle style = TQmPenStyle::Solid)
{
    TQmPen p;
    p.Color = color;
    p.Width = width;
    p.Style = style;
    p.Mode = TQmPenMode::Copy;
    return p;
}

TQmFont font(const std::string& name, int size, long double angle = 0)
{
    TQmFont f;
    f.Name = name;
    f.Size = size;
    f.SetAngle(angle);
    return f;
}

QImage filled(QRgb color)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(TQmBrushList, CountsUsersOfOneEntryPerValue)
{
    TQmResourceTable table;
    TQmBrushList& brushes = table.Brushes();
    TQmBrush* red = brushes.Add(brush(QmColorRed, TQmBrushStyle::Solid));
    EXPECT_EQ(brushes.Add(brush(QmColorRed, TQmBrushStyle::Solid)), red);
    EXPECT_EQ(brushes.Count(), 1);
    EXPECT_EQ(brushes.References(0), 2);

    brushes.Release(red);
    EXPECT_EQ(brushes.References(0), 1);
    TQmBrush foreign = brush(QmColorRed, TQmBrushStyle::Solid);
    brushes.Release(&foreign); // not an entry: nothing happens
    EXPECT_EQ(brushes.References(0), 1);
    brushes.Release(red);
    EXPECT_EQ(brushes.Count(), 0);

    brushes.Add(brush(QmColorRed, TQmBrushStyle::Solid));
    table.Clear();
    TQmBrush* white = brushes.Add(brush(QmColorWhite, TQmBrushStyle::Clear));
    EXPECT_EQ(brushes.IndexOf(*white), 0);
    EXPECT_EQ(brushes.References(0), 1);
    EXPECT_EQ(brushes.Items(-1), nullptr);
    EXPECT_THROW(brushes.Items(1), EQmListError);
}

TEST(TQmFontList, AngleAndEveryFieldTellFontsApart)
{
    TQmFontList fonts;
    TQmFont* upright = fonts.Add(font("Arial", 10));
    TQmFont* turned = fonts.Add(font("Arial", 10, 90));
    EXPECT_NE(upright, turned);
    EXPECT_NE(fonts.Add(font("arial", 10)), upright); // names compare exactly
    EXPECT_EQ(fonts.Add(font("Arial", 10)), upright);
    EXPECT_EQ(fonts.Count(), 3);
    EXPECT_THROW(fonts.Items(-1), EQmListError);
    EXPECT_EQ(fonts.Items(1), turned);
}

TEST(TQmFont, AssignAndChanges)
{
    int reports = 0;
    TQmFont f;
    f.OnChange = [&](TQmFont&) { ++reports; };
    f.SetAngle(0);
    EXPECT_EQ(reports, 0);
    f.SetAngle(45);
    EXPECT_EQ(reports, 1);

    TQmDrawFont drawn;
    drawn.SetName("Times New Roman");
    drawn.SetSize(14);
    drawn.SetStyle({.Italic = true});
    f.Assign(drawn);
    EXPECT_EQ(f.Name, "Times New Roman");
    EXPECT_EQ(f.Size, 14);
    EXPECT_EQ(f.Angle(), 0);
    EXPECT_EQ(reports, 1); // fonts copy silently

    int penReports = 0;
    TQmPen p;
    p.OnChange = [&](TQmPen&) { ++penReports; };
    p.Assign(pen(QmColorRed, 4));
    EXPECT_EQ(penReports, 1);
    EXPECT_EQ(p.Width, 4);
}

TEST(TQmGraphicList, SharesEqualPicturesWhenComparing)
{
    const TQmBitmap first(filled(qRgb(1, 2, 3)));
    const TQmBitmap second(filled(qRgb(1, 2, 3)));
    TQmGraphicList comparing;
    EXPECT_EQ(comparing.Add(first), comparing.Add(second));
    EXPECT_EQ(comparing.Count(), 1);
    EXPECT_EQ(comparing.References(0), 2);

    TQmGraphicList plain;
    plain.CompareGraphics = false;
    EXPECT_NE(plain.Add(first), plain.Add(second));
    EXPECT_EQ(plain.Count(), 2);

    const TQmIcon icon(filled(qRgb(1, 2, 3)));
    EXPECT_EQ(plain.Add(icon), nullptr);
    EXPECT_EQ(plain.Count(), 2);
}

TEST(TQmCustomMemoList, PoolsByIdentity)
{
    TQmCustomMemoList memos;
    TQmMemo foreign;
    foreign.SetContent("{\\rtf1 Hello}");
    TQmMemo* a = memos.Add(foreign);
    TQmMemo* b = memos.Add(foreign);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Content(), b->Content());
    EXPECT_EQ(memos.Add(*a), a);
    EXPECT_EQ(memos.References(0), 2);
    EXPECT_EQ(memos.IndexOf(b), 1);

    int asked = 0;
    memos.OnNeedMemo = [&] {
        ++asked;
        return std::make_unique<TQmMemo>(true);
    };
    memos.Add(foreign);
    EXPECT_EQ(asked, 1);
}

TEST(PenText, FourIntegers)
{
    TQmDrawPen p;
    p.SetColor(0);
    p.SetWidth(1);
    p.SetStyle(TQmPenStyle::Solid);
    p.SetMode(TQmPenMode::Copy);
    EXPECT_EQ(PenToText(p), "0,1,0,4");

    TQmDrawPen restored;
    restored.SetColor(QmColorRed);
    restored.SetStyle(TQmPenStyle::Dot);
    TextToPen("0,1,0,4", restored);
    EXPECT_EQ(PenToText(restored), "0,1,0,4");
    TextToPen("12632256,1,2,4", restored);
    EXPECT_EQ(restored.Color(), QmColorSilver);
    EXPECT_EQ(restored.Style(), TQmPenStyle::Dot);

    EXPECT_THROW(TextToPen("0,1,0", restored), EQmListError);
    EXPECT_THROW(TextToPen("0,x,0,4", restored), EConvertError);
    EXPECT_THROW(TextToPen("0,1,7,4", restored), EConvertError);
}

struct PenCase {
    int dpi;
    TQmPen pen;
    TQmPenStyle style;
    int width;
    bool geometric;
};

TEST(TQmPen, ApplyToTurnsQuarterPointsIntoDevicePens)
{
    const PenCase cases[] = {
        {600, pen(0, 1), TQmPenStyle::Solid, 2, true},    // 600 / 288 = 2.08
        {96, pen(0, 1), TQmPenStyle::Solid, 1, false},    // 0.33: a plain one-pixel pen
        {300, pen(0, 1), TQmPenStyle::Solid, 1, false},   // 1.04
        {144, pen(0, 3), TQmPenStyle::Solid, 2, true},    // 1.5 to the even 2
        {96, pen(0, 1, TQmPenStyle::Dot), TQmPenStyle::Dot, 0, true},
        {600, pen(QmColorNone, 8), TQmPenStyle::Clear, 17, false},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.dpi);
        QImage image(1, 1, QImage::Format_RGB32);
        TQmDrawTarget target(image, c.dpi, c.dpi);
        target.Pen().SetGeometric(true);
        c.pen.ApplyTo(target, c.dpi);
        EXPECT_EQ(target.Pen().Style(), c.style);
        EXPECT_EQ(target.Pen().Width(), c.width);
        EXPECT_EQ(target.Pen().Geometric(), c.geometric);
    }
}

TEST(TQmBrushAndFont, ApplyTo)
{
    QImage image(1, 1, QImage::Format_RGB32);
    TQmDrawTarget target(image, 100, 100);
    brush(QmColorNone, TQmBrushStyle::Solid).ApplyTo(target);
    EXPECT_EQ(target.Brush().Style(), TQmBrushStyle::Clear);
    brush(QmColorRed, TQmBrushStyle::Clear).ApplyTo(target);
    EXPECT_EQ(target.Brush().Style(), TQmBrushStyle::Clear); // the entry's style wins
    EXPECT_EQ(target.Brush().Color(), QmColorRed);

    TQmFont f = font("Times New Roman", 9, 90.04L);
    f.Color = QmColorRed;
    f.Style = {.Bold = true};
    f.ApplyTo(target);
    EXPECT_EQ(target.Font().Name(), "Times New Roman");
    EXPECT_EQ(target.Font().Size(), 9);
    EXPECT_EQ(target.Font().Escapement(), 900);
    EXPECT_EQ(target.Font().Color(), QmColorRed);
    EXPECT_TRUE(target.Font().Style().Bold);
    EXPECT_EQ(target.Font().EmPixels(), 12); // 12.5 to the even neighbour
}

TEST(ResourceStreams, PoolsRoundTripWithTheirCounts)
{
    TQmResourceTable table;
    table.Brushes().Add(brush(QmColorRed, TQmBrushStyle::Solid));
    table.Brushes().Add(brush(QmColorRed, TQmBrushStyle::Solid));
    table.Brushes().Add(brush(QmColorWhite, TQmBrushStyle::Clear));
    table.Pens().Add(pen(QmColorSilver, 1, TQmPenStyle::Dot));
    table.Fonts().Add(font("Arial", 10, 90));
    TQmFont styled = font("Times New Roman", 12);
    styled.Style = {.Bold = true, .Italic = true, .StrikeOut = true};
    table.Fonts().Add(styled);
    table.Fonts().Add(styled);
    table.Graphics().Add(TQmBitmap(filled(qRgb(9, 8, 7))));
    table.Graphics().Add(*TQmJpegImage::FromImage(filled(qRgb(200, 100, 50))));
    TQmMemo plain(false);
    plain.SetContent("plain text");
    TQmMemo* plainEntry = table.Memos().Add(plain);
    TQmMemo rich;
    rich.SetContent("{\\rtf1\\ansi Zażółć\\par}");
    table.Memos().Add(rich);
    table.Memos().Add(*plainEntry);

    TQmMemoryStream stream;
    table.Brushes().SaveToStream(stream);
    table.Pens().SaveToStream(stream);
    table.Fonts().SaveToStream(stream);
    table.Graphics().SaveToStream(stream);
    table.Memos().SaveToStream(stream);
    stream.Seek(0);

    const auto brushes = TQmBrushList::LoadFromStream(stream);
    ASSERT_EQ(brushes->Count(), 2);
    EXPECT_TRUE(BrushesEqual(*brushes->Items(0), brush(QmColorRed, TQmBrushStyle::Solid)));
    EXPECT_EQ(brushes->References(0), 2);
    EXPECT_EQ(brushes->References(1), 1);

    const auto pens = TQmPenList::LoadFromStream(stream);
    ASSERT_EQ(pens->Count(), 1);
    EXPECT_TRUE(PensEqual(*pens->Items(0), pen(QmColorSilver, 1, TQmPenStyle::Dot)));

    const auto fonts = TQmFontList::LoadFromStream(stream);
    ASSERT_EQ(fonts->Count(), 2);
    EXPECT_TRUE(FontsEqual(*fonts->Items(0), font("Arial", 10, 90)));
    styled.Style.StrikeOut = false; // strike-out has no letter in the stream
    EXPECT_TRUE(FontsEqual(*fonts->Items(1), styled));
    EXPECT_EQ(fonts->References(1), 2);

    const auto graphics = TQmGraphicList::LoadFromStream(stream);
    ASSERT_EQ(graphics->Count(), 2);
    EXPECT_EQ(graphics->Items(0)->Kind(), TQmGraphicKind::Bitmap);
    EXPECT_TRUE(GraphicsEqual(*graphics->Items(0), *table.Graphics().Items(0)));
    EXPECT_EQ(graphics->Items(1)->Kind(), TQmGraphicKind::Jpeg);
    EXPECT_EQ(graphics->Items(1)->SaveToBytes(), table.Graphics().Items(1)->SaveToBytes());

    const auto memos = TQmCustomMemoList::LoadFromStream(stream);
    ASSERT_EQ(memos->Count(), 2);
    EXPECT_EQ(memos->Items(0)->Content(), "plain text");
    EXPECT_EQ(memos->References(0), 2);
    EXPECT_EQ(memos->Items(1)->Content(), rich.Content());
    EXPECT_TRUE(memos->Items(1)->IsRich());
    EXPECT_EQ(stream.Remaining(), 0);
}

std::string blockOf(const TQmValueList& list)
{
    TQmMemoryStream stream;
    list.SaveToStream(stream);
    return stream.Bytes();
}

std::string integer(std::int32_t value)
{
    TQmMemoryStream stream;
    TQmWriter(stream).WriteInteger(value);
    return stream.Bytes();
}

TEST(ResourceStreams, MissingTagsTakeDefaults)
{
    TQmValueList empty;
    TQmValueList counts;
    counts.WriteInteger("RC", 1);
    TQmMemoryStream stream(integer(1) + blockOf(empty) + blockOf(counts));
    const auto pens = TQmPenList::LoadFromStream(stream);
    const TQmPen& p = *pens->Items(0);
    EXPECT_EQ(p.Color, 0);
    EXPECT_EQ(p.Width, 1);
    EXPECT_EQ(p.Style, TQmPenStyle::Solid);
    EXPECT_EQ(p.Mode, TQmPenMode::Copy);
    EXPECT_EQ(pens->References(0), 1);

    stream.Seek(0);
    const auto fonts = TQmFontList::LoadFromStream(stream);
    const TQmFont& f = *fonts->Items(0);
    EXPECT_EQ(f.Name, "Arial");
    EXPECT_EQ(f.Size, 10);
    EXPECT_EQ(f.Color, QmColorWhite);
    EXPECT_EQ(f.Charset, 1);
}

TEST(ResourceStreams, CorruptStreamsAreRefused)
{
    TQmValueList empty;
    TQmValueList oneCount;
    oneCount.WriteInteger("RC", 1);
    TQmValueList twoCounts;
    twoCounts.WriteInteger("RC", 2);
    TQmValueList zeroCount = oneCount;
    zeroCount.WriteInteger("RN1", 0);
    TQmValueList badStyle;
    badStyle.WriteInteger("ST", 8);

    const std::string streams[] = {
        integer(-1),                                         // a negative number of entries
        integer(1000) + blockOf(empty),                      // more entries than bytes
        integer(1) + blockOf(empty) + blockOf(twoCounts),    // counts for an entry that is not there
        integer(1) + blockOf(empty) + blockOf(zeroCount),    // an entry nobody uses
        integer(1) + blockOf(badStyle) + blockOf(oneCount),  // a style outside the brush styles
        integer(1) + blockOf(empty),                         // no counts
    };
    for (const std::string& s : streams) {
        TQmMemoryStream stream(s);
        EXPECT_THROW(TQmBrushList::LoadFromStream(stream), EQmReadError);
    }

    // A picture whose next-entry position points back or past the end.
    for (std::int32_t next : {0, 1000}) {
        TQmMemoryStream stream(integer(1) + std::string(1, '\2') + integer(next) + blockOf(oneCount));
        EXPECT_THROW(TQmGraphicList::LoadFromStream(stream), EQmReadError);
    }
    // A memo whose length runs past the end.
    TQmMemoryStream memo(integer(1) + integer(1) + integer(50) + "{\\rtf1}");
    EXPECT_THROW(TQmCustomMemoList::LoadFromStream(memo), EQmReadError);
}

TEST(ResourceStreams, UnknownPictureKindsArePassedOver)
{
    const std::string bitmapBytes = TQmBitmap(filled(qRgb(1, 1, 1))).SaveToBytes();
    TQmValueList counts;
    counts.WriteInteger("RC", 2);
    counts.WriteInteger("RN1", 5);
    counts.WriteInteger("RN2", 3);
    // Entries start at 4: kind, the position of the next entry, the picture's bytes.
    const std::string unknown = std::string(1, '\7') + integer(4 + 5 + 3) + "xyz";
    const std::string bitmap =
        std::string(1, '\2') + integer(12 + 5 + static_cast<std::int32_t>(bitmapBytes.size())) + bitmapBytes;
    TQmMemoryStream stream(integer(2) + unknown + bitmap + blockOf(counts));
    const auto loaded = TQmGraphicList::LoadFromStream(stream);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->Items(0)->Kind(), TQmGraphicKind::Bitmap);
    EXPECT_EQ(loaded->References(0), 3);
}

} // namespace
