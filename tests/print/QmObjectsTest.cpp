#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmObjects.h"
#include "print/QmResource.h"
#include "print/QmStream.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <set>

using namespace orvik;

namespace {

QImage paper(int width = 400, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The bounding box of the pixels that are not white; empty when there are none.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
}

TQmFont* arial(TQmResourceTable& table, int size)
{
    TQmFont key;
    key.Name = "Arial";
    key.Size = size;
    return table.Fonts().Add(key);
}

TQmPen* solidPen(TQmResourceTable& table, TQmColor color)
{
    TQmPen key;
    key.Color = color;
    key.Width = 1;
    key.Mode = TQmPenMode::Copy;
    return table.Pens().Add(key);
}

std::unique_ptr<TQmTextObject> text(TQmResourceTable& table, const std::string& content, long double x, long double y)
{
    auto object = std::make_unique<TQmTextObject>(table);
    object->SetFont(arial(table, 20));
    object->SetText(content);
    object->SetCorner(qmX1, qmInches, x);
    object->SetCorner(qmY1, qmInches, y);
    return object;
}

QImage drawn(TQmBaseObject& object, bool printer, const TQmDrawInfo& info = {1, 100, 100, 1})
{
    QImage image = paper();
    TQmDrawTarget target(image, info.PpiX, info.PpiY, printer);
    object.DrawTo(target, info);
    return image;
}

TEST(TQmTextObject, NotPrintableIsLeftOutOnThePrinterOnly)
{
    TQmResourceTable table;
    auto object = text(table, "Tytuł", 0.2L, 0.2L);
    object->Printable = false;
    EXPECT_FALSE(inkBox(drawn(*object, false)).isEmpty());
    EXPECT_TRUE(inkBox(drawn(*object, true)).isEmpty());
    object->Printable = true;
    EXPECT_FALSE(inkBox(drawn(*object, true)).isEmpty());
}

TEST(TQmTextObject, PageTokensDrawnButMeasuredAsWritten)
{
    TQmResourceTable table;
    auto tokens = text(table, "{PAGE}/{NUMPAGES}", 0.2L, 0.2L);
    auto plain = text(table, "3/7", 0.2L, 0.2L);
    const TQmDrawInfo pageThreeOfSeven{3, 100, 100, 7};
    const QImage withTokens = drawn(*tokens, false, pageThreeOfSeven);
    EXPECT_EQ(withTokens, drawn(*plain, false, pageThreeOfSeven));

    const TQmIntRect box = PolygonToRect(tokens->GetBoundingPolygon(pageThreeOfSeven));
    EXPECT_GT(RectWidth(box), 3 * inkBox(withTokens).width());
    EXPECT_NEAR(box.Left, 20, 2);
}

TEST(TQmTextObject, BoundingBoxEnclosesTheGlyphsAndTurnsWithTheFont)
{
    TQmResourceTable table;
    auto object = text(table, "HHHH", 1, 1);
    const TQmDrawInfo info{1, 100, 100, 1};
    const TQmIntRect upright = PolygonToRect(object->GetBoundingPolygon(info));
    const QRect ink = inkBox(drawn(*object, false));
    // The outlines of the capitals, which sit inside the text cell below its top.
    EXPECT_NEAR(upright.Left, ink.left(), 2);
    EXPECT_NEAR(upright.Right, ink.right() + 1, 2);
    EXPECT_NEAR(upright.Top, ink.top(), 2);
    EXPECT_NEAR(upright.Bottom, ink.bottom() + 1, 2);

    object->EditFont().SetAngle(90);
    const TQmIntRect turned = PolygonToRect(object->GetBoundingPolygon(info));
    EXPECT_GT(RectHeight(turned), RectWidth(turned));
    EXPECT_LE(turned.Bottom, 101); // turned upwards around the anchor
}

TEST(TQmTextBoxObject, VerticalAlignmentPlacesTheTextRectangle)
{
    TQmResourceTable table;
    TQmTextBoxObject box(table);
    box.SetRect(qmMillimeters, {0, 0, 50, 20});
    box.SetTextHeight(ConvertValue(10, qmMillimeters, qmInches));
    const TQmDrawInfo at100{1, 100, 100, 1};
    const TQmIntRect whole = box.DeviceRect(100, 100);
    ASSERT_EQ(RectHeight(whole), 79);

    struct Case {
        TQmVertAlignment alignment;
        long double paddingMm;
        int top;
    };
    // Middle: (79 - 39) / 2 = 20; bottom: 79 - 39 = 40; a 1 mm padding takes 4 px more.
    const Case cases[] = {{qmTop, 0, 0}, {qmMiddle, 0, 20}, {qmBottom, 0, 40}, {qmMiddle, 1, 24}, {qmBottom, 1, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        box.SetVertAlignment(c.alignment);
        box.SetPadding(ConvertValue(c.paddingMm, qmMillimeters, qmInches));
        const TQmIntRect inner = box.TextRect(at100);
        EXPECT_EQ(inner.Top, c.top);
        EXPECT_EQ(inner.Bottom, 79 - (c.paddingMm > 0 ? 4 : 0));
        EXPECT_EQ(inner.Left, c.paddingMm > 0 ? 4 : 0);
    }
}

TEST(TQmTextBoxObject, DefaultFlagsAreNotWrittenAndReadBack)
{
    TQmResourceTable table;
    TQmTextBoxObject box(table);
    box.SetFont(arial(table, 10));
    box.SetText("Ściana zewnętrzna");
    box.SetRect(qmInches, {1, 1, 3, 2});
    TQmValueList list;
    box.SaveToValueList(list);
    for (const char* tag : {"TA", "VA", "CT", "WB"}) EXPECT_EQ(list.IndexOfName(tag), -1) << tag;
    EXPECT_EQ(list.ReadInteger("ID", -1), qmTextBoxObjectID);
    EXPECT_EQ(list.ReadInteger("F", -1), 0);
    int texts = 0;
    for (int i = 0; i < list.Count(); ++i) texts += list.Strings(i).rfind("T=", 0) == 0;
    EXPECT_EQ(texts, 1);

    TQmTextBoxObject read(table);
    read.SetAlignment(TQmAlignment::Center);
    read.SetVertAlignment(qmBottom);
    read.SetClipText(false);
    read.SetWordBreak(false);
    read.LoadFromValueList(list);
    EXPECT_EQ(read.Alignment(), TQmAlignment::LeftJustify);
    EXPECT_EQ(read.VertAlignment(), qmTop);
    EXPECT_TRUE(read.ClipText());
    EXPECT_TRUE(read.WordBreak());
    EXPECT_EQ(read.Text(), "Ściana zewnętrzna");
    EXPECT_EQ(read.Font(), box.Font());
    EXPECT_EQ(read.GetCorner(qmX2, qmInches), 3);
    EXPECT_EQ(read.GetCorner(qmY2, qmInches), 2);

    // Other values are written and come back.
    box.SetAlignment(TQmAlignment::RightJustify);
    box.SetVertAlignment(qmMiddle);
    box.SetWordBreak(false);
    TQmValueList changed;
    box.SaveToValueList(changed);
    EXPECT_EQ(changed.ReadInteger("TA", -1), 1);
    EXPECT_EQ(changed.ReadInteger("WB", -1), 0);
    read.LoadFromValueList(changed);
    EXPECT_EQ(read.Alignment(), TQmAlignment::RightJustify);
    EXPECT_EQ(read.VertAlignment(), qmMiddle);
    EXPECT_FALSE(read.WordBreak());
}

TEST(TQmTextBoxObject, AListWithoutAFontIsRefused)
{
    TQmResourceTable table;
    arial(table, 10);
    TQmValueList list;
    list.WriteString("T", "bez czcionki");
    TQmTextBoxObject box(table);
    EXPECT_THROW(box.LoadFromValueList(list), EQmListError);
}

TEST(TQmLineObject, BoundingBoxIsTheEndsGrownByThreePixels)
{
    TQmResourceTable table;
    TQmLineObject line(table);
    const TQmDrawInfo at600{1, 600, 600, 1};
    struct Case {
        TQmRect inches;
        TQmIntRect box;
    };
    const Case cases[] = {
        {{1, 2, 3, 2}, {597, 1197, 1803, 1203}},  // horizontal
        {{3, 4, 1, 2}, {597, 1197, 1803, 2403}},  // given end first
        {{0.5L, 0.5L, 0.5L, 1}, {297, 297, 303, 603}},
    };
    for (const Case& c : cases) {
        line.SetRect(qmInches, c.inches);
        const TQmIntRect box = PolygonToRect(line.GetBoundingPolygon(at600));
        EXPECT_EQ(box.Left, c.box.Left);
        EXPECT_EQ(box.Top, c.box.Top);
        EXPECT_EQ(box.Right, c.box.Right);
        EXPECT_EQ(box.Bottom, c.box.Bottom);
    }
}

TEST(Offset, ShapesMoveBothCornersTextsOnlyTheirAnchorSilently)
{
    TQmResourceTable table;
    TQmLineObject line(table);
    line.SetRect(qmMillimeters, {10, 10, 20, 30});
    int lineChanges = 0;
    line.OnChange = [&](TQmBaseObject&) { ++lineChanges; };
    line.Offset(qmMillimeters, 5, 0);
    EXPECT_NEAR(line.GetCorner(qmX1, qmMillimeters), 15, 1e-12);
    EXPECT_NEAR(line.GetCorner(qmX2, qmMillimeters), 25, 1e-12);
    EXPECT_NEAR(line.GetCorner(qmY2, qmMillimeters), 30, 1e-12);
    EXPECT_EQ(lineChanges, 1);

    auto object = text(table, "A", 1, 1);
    object->SetCorner(qmX2, qmInches, 2);
    int textChanges = 0;
    object->OnChange = [&](TQmBaseObject&) { ++textChanges; };
    object->Offset(qmInches, 0.5L, 0.25L);
    EXPECT_EQ(object->GetCorner(qmX1, qmInches), 1.5L);
    EXPECT_EQ(object->GetCorner(qmY1, qmInches), 1.25L);
    EXPECT_EQ(object->GetCorner(qmX2, qmInches), 2);
    EXPECT_EQ(textChanges, 0);
}

TEST(TQmGraphicObject, PicturesArePooledWithTheirPixelFormat)
{
    TQmResourceTable table;
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(qRgba(255, 0, 0, 128));
    TQmGraphicObject fromIcon(table);
    fromIcon.SetGraphic(TQmIcon(icon));
    ASSERT_NE(fromIcon.Graphic(), nullptr);
    EXPECT_EQ(fromIcon.Graphic()->Kind(), TQmGraphicKind::Bitmap);
    EXPECT_EQ(fromIcon.PixelFormat, TQmPixelFormat::Bit32);

    QPicture recording;
    {
        QPainter painter(&recording);
        painter.drawRect(0, 0, 40, 20);
    }
    TQmGraphicObject fromMetafile(table);
    fromMetafile.SetGraphic(TQmMetafile(recording));
    EXPECT_EQ(fromMetafile.Graphic()->Kind(), TQmGraphicKind::Metafile);
    EXPECT_EQ(fromMetafile.PixelFormat, TQmPixelFormat::Bit8);
    EXPECT_EQ(table.Graphics().Count(), 2);

    // Another picture gives the one held back to the pool.
    fromMetafile.SetGraphic(TQmIcon(icon));
    EXPECT_EQ(table.Graphics().Count(), 1);
    EXPECT_EQ(table.Graphics().References(0), 2);
}

int distinctColours(const QImage& image, const QRect& area)
{
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(TQmGraphicObject, JpegPrintsAtFullColourDepthBitmapsAtTheirFormat)
{
    QImage gradient(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) gradient.setPixel(x, y, qRgb(x, y * 4, 255 - x));
    TQmResourceTable table;
    TQmGraphicObject jpeg(table);
    jpeg.SetGraphic(*TQmJpegImage::FromImage(gradient));
    jpeg.SetRect(qmInches, {0, 0, 2.56L, 0.64L});
    EXPECT_EQ(jpeg.PixelFormat, TQmPixelFormat::Bit8); // as stored, yet not applied to a JPEG image
    const QRect area(0, 0, 256, 64);
    EXPECT_GT(distinctColours(drawn(jpeg, true), area), 1000);

    TQmGraphicObject bitmap(table);
    bitmap.SetGraphic(TQmBitmap(gradient));
    bitmap.SetRect(qmInches, {0, 0, 2.56L, 0.64L});
    EXPECT_EQ(bitmap.PixelFormat, TQmPixelFormat::Bit32);
    EXPECT_GT(distinctColours(drawn(bitmap, true), area), 1000);
    bitmap.PixelFormat = TQmPixelFormat::Bit8;
    EXPECT_LE(distinctColours(drawn(bitmap, true), area), 256);
    // The screen is not the printer: it shows the picture as it is.
    EXPECT_GT(distinctColours(drawn(bitmap, false), area), 1000);
}

TEST(TQmRectangleShape, ReplacingThePenRepoolsOnce)
{
    TQmResourceTable table;
    TQmRectangleShape rectangle(table);
    TQmPen* black = solidPen(table, QmColorBlack);
    rectangle.SetPen(black);
    int changes = 0;
    rectangle.OnChange = [&](TQmBaseObject&) { ++changes; };
    EXPECT_EQ(changes, 0);

    TQmPen* red = solidPen(table, QmColorRed);
    rectangle.SetPen(red);
    EXPECT_EQ(rectangle.Pen(), red);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(table.Pens().Count(), 1); // the black entry had no other user
    EXPECT_EQ(table.Pens().References(0), 1);

    // Through the editable copy: a new value is pooled in place of the old one.
    TQmPen wide;
    wide.Assign(*red);
    wide.Width = 8;
    rectangle.EditPen().Assign(wide);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(rectangle.Pen()->Width, 8);
    EXPECT_EQ(table.Pens().Count(), 1);
}

TEST(TQmBaseObjectList, InsertClampsTheIndexAndOwnsTheObjects)
{
    TQmResourceTable table;
    TQmBaseObjectList list;
    int changes = 0;
    list.OnChange = [&](TQmBaseObjectList&) { ++changes; };
    for (int i = 0; i < 3; ++i) list.Add(std::make_unique<TQmLineObject>(table));
    TQmBaseObject* last = list.Insert(99, std::make_unique<TQmRectangleShape>(table));
    TQmBaseObject* first = list.Insert(-5, std::make_unique<TQmRectangleShape>(table));
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.IndexOf(last), 4);
    EXPECT_EQ(list.IndexOf(first), 0);
    EXPECT_EQ(changes, 5);
    // An object's change reaches the list.
    static_cast<TQmLineObject*>(list.Items(1))->Offset(qmInches, 1, 1);
    EXPECT_EQ(changes, 6);
    EXPECT_THROW(list.Items(5), EQmListError);
}

TEST(PageObjectStream, KindCodeThenValueList)
{
    TQmResourceTable table;
    TQmRectangleShape rectangle(table);
    rectangle.SetPen(solidPen(table, QmColorRed));
    rectangle.SetRect(qmInches, {0.5L, 1, 2.25L, 3});
    rectangle.UITag = 7;
    TQmMemoryStream stream;
    rectangle.SaveToStream(stream);
    stream.Seek(0);
    EXPECT_EQ(TQmReader(stream).ReadInteger(), qmRectangleShapeID);
    TQmRectangleShape read(table);
    read.LoadFromStream(stream);
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(read.UITag, 7);
    EXPECT_EQ(read.Pen(), rectangle.Pen());
    EXPECT_EQ(read.Brush(), nullptr);
    EXPECT_TRUE(RectsEqual(read.Rect(), rectangle.Rect()));
    EXPECT_EQ(table.Pens().References(0), 1); // reading counts no user
}

} // namespace
