#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmGraphics.h"
#include "print/QmResource.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

using namespace orvik;

namespace {

constexpr TQmColor Yellow = 0x00FFFF;
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb yellow = qRgb(255, 255, 0);

QImage paper(int width = 200, int height = 160)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The bounding box of the pixels of one colour.
QRect boxOf(const QImage& image, QRgb color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

struct PixelCase {
    int x;
    int y;
    QRgb color;
};

void expectPixels(const QImage& image, std::initializer_list<PixelCase> cases)
{
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel " << c.x << "," << c.y);
        EXPECT_EQ(image.pixel(c.x, c.y), c.color);
    }
}

TEST(Rendering, FilledRectanglePolygonAt100Dpi)
{
    QImage image = paper();
    {
        TQmDrawTarget target(image, 100, 100);
        TQmPen outline;
        outline.Width = 1; // 100 / 288: a one-pixel pen
        outline.Mode = TQmPenMode::Copy;
        outline.ApplyTo(target, 100);
        TQmBrush fill;
        fill.Color = QmColorRed;
        fill.Style = TQmBrushStyle::Solid;
        fill.ApplyTo(target);
        // 0.5 in to 1.5 in across, 0.5 in to 1.2 in down
        TQmValue left(qmInches, 0.5L), right(qmInches, 1.5L), top(qmInches, 0.5L), bottom(qmInches, 1.2L);
        DrawRectanglePolygon(target, {left.AsPixels(100), top.AsPixels(100), right.AsPixels(100), bottom.AsPixels(100)});
    }
    // The outline runs on both edges, the fill between them.
    expectPixels(image, {{50, 50, black}, {150, 50, black}, {50, 120, black}, {150, 120, black}, {100, 50, black},
                         {100, 120, black}, {49, 80, white}, {151, 80, white}, {100, 49, white}, {100, 121, white},
                         {51, 51, red}, {149, 119, red}, {100, 80, red}});
}

TEST(Rendering, FillWithoutOutlineLeavesRightAndBottomEdges)
{
    QImage image = paper();
    {
        TQmDrawTarget target(image, 100, 100);
        target.Pen().SetStyle(TQmPenStyle::Clear);
        target.Brush().SetColor(QmColorRed);
        DrawRectanglePolygon(target, {50, 50, 150, 120});
        target.Brush().SetStyle(TQmBrushStyle::Clear);
        target.Pen().SetStyle(TQmPenStyle::Solid);
        target.Rectangle({10, 130, 30, 150}); // a frame inside 10..29
    }
    EXPECT_EQ(boxOf(image, red), QRect(QPoint(50, 50), QPoint(149, 119)));
    EXPECT_EQ(boxOf(image, black), QRect(QPoint(10, 130), QPoint(29, 149)));
    EXPECT_EQ(image.pixel(20, 140), white);
}

TEST(Rendering, AColourOnAClearBrushPaintsSolid)
{
    QImage image = paper();
    TQmIntPoint cell;
    {
        TQmDrawTarget target(image, 100, 100);
        target.Brush().SetStyle(TQmBrushStyle::Clear);
        target.Brush().SetColor(Yellow);
        EXPECT_EQ(target.Brush().Style(), TQmBrushStyle::Solid);
        target.Font().SetSize(10);
        cell = target.TextExtent("Tabela 1");
        target.TextOut(20, 30, "Tabela 1");

        target.Brush().SetStyle(TQmBrushStyle::Clear);
        target.TextOut(20, 100, "Tabela 1");
    }
    // The text stands in its cell: top-left corner at (20, 30), background painted.
    EXPECT_EQ(boxOf(image, yellow), QRect(20, 30, cell.X, cell.Y));
    EXPECT_EQ(image.pixel(20, 30), yellow);
    // With a clear brush only the glyphs are drawn.
    EXPECT_EQ(image.pixel(20, 100), white);
}

TEST(Rendering, TextCellAndClipping)
{
    QImage image = paper(300, 100);
    TQmTextMetrics metrics;
    {
        TQmDrawTarget target(image, 100, 100);
        target.Font().SetName("Arial");
        target.Font().SetSize(18); // 25 px em
        metrics = target.TextMetrics();
        target.TextOut(10, 10, "HHHH");
        target.TextOut(150, 10, "HHHH", TQmIntRect{150, 0, 170, 100});
    }
    EXPECT_EQ(metrics.Height, metrics.Ascent + metrics.Descent);
    EXPECT_EQ(metrics.Height, 28); // 1.117 em
    // The capitals' bottom stands on the baseline, ascent below the cell top.
    int lowest = 0;
    for (int y = 0; y < 60; ++y)
        if (qGray(image.pixel(12, y)) < 100) lowest = y;
    EXPECT_EQ(lowest, 10 + metrics.Ascent - 1);
    for (int y = 0; y < 100; ++y)
        for (int x = 170; x < 300; ++x) ASSERT_EQ(image.pixel(x, y), white);
}

TEST(Rendering, LinesLeaveOutTheirEndPoint)
{
    QImage image = paper();
    {
        TQmDrawTarget target(image, 100, 100);
        target.MoveTo(10, 10);
        target.LineTo(20, 10);
        target.LineTo(20, 30);
        target.MoveTo(40, 40);
        target.LineTo(50, 50);
    }
    expectPixels(image, {{10, 10, black}, {19, 10, black}, {20, 10, black}, {20, 29, black}, {20, 30, white},
                         {9, 10, white}, {40, 40, black}, {49, 49, black}, {50, 50, white}});
}

TEST(Rendering, WordBreakAndAlignment)
{
    QImage image = paper(300, 100);
    int width = 0;
    int lineHeight = 0;
    {
        TQmDrawTarget target(image, 100, 100);
        target.Brush().SetColor(Yellow);
        width = target.TextExtent("Druga").X;
        lineHeight = target.TextMetrics().Height;
        target.DrawText({10, 10, 90, 90}, "Pierwsza Druga", QmTextFormat::Right | QmTextFormat::WordBreak);
    }
    const QRect box = boxOf(image, yellow);
    EXPECT_EQ(box.right(), 89);
    EXPECT_EQ(box.top(), 10);
    EXPECT_EQ(box.bottom(), 10 + 2 * lineHeight - 1);
    EXPECT_EQ(image.pixel(90 - width, 10 + lineHeight), yellow);
    EXPECT_EQ(image.pixel(89 - width, 10 + lineHeight), white);
}

struct RopCase {
    int mode;
    QRgb expected;
};

TEST(StretchDrawBitmap, RasterOperationsOnImages)
{
    const QRgb source = qRgb(0xF0, 0x0F, 0x33);
    const QRgb destination = qRgb(0xAA, 0x55, 0x0F);
    const QRgb pattern = qRgb(0x12, 0x34, 0x56);
    auto rgb = [](QRgb v) { return 0xFF000000u | (v & 0xFFFFFFu); };
    using namespace QmCopyMode;
    const RopCase cases[] = {
        {SrcCopy, source},
        {SrcInvert, rgb(source ^ destination)},
        {SrcAnd, rgb(source & destination)},
        {SrcPaint, rgb(source | destination)},
        {NotSrcCopy, rgb(~source)},
        {NotSrcErase, rgb(~(source | destination))},
        {SrcErase, rgb(source & ~destination)},
        {MergePaint, rgb(~source | destination)},
        {MergeCopy, rgb(source & pattern)},
        {PatCopy, pattern},
        {PatInvert, rgb(pattern ^ destination)},
        {PatPaint, rgb(pattern | ~source | destination)},
        {DstInvert, rgb(~destination)},
        {Blackness, black},
        {Whiteness, white},
        {12345, source}, // not a named operation: a copy
    };
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.setPixel(0, 0, source);
    const TQmBitmap bitmap(pixel);
    for (const RopCase& c : cases) {
        SCOPED_TRACE(c.mode);
        QImage image(6, 6, QImage::Format_RGB32);
        image.fill(destination);
        {
            TQmDrawTarget target(image, 100, 100);
            target.Brush().SetColor(static_cast<TQmColor>(qRed(pattern) | qGreen(pattern) << 8 | qBlue(pattern) << 16));
            target.SetCopyMode(c.mode);
            StretchDrawBitmap(target, {1, 1, 4, 4}, bitmap);
        }
        EXPECT_EQ(image.pixel(1, 1), c.expected);
        EXPECT_EQ(image.pixel(3, 3), c.expected);
        EXPECT_EQ(image.pixel(4, 4), destination);
        EXPECT_EQ(image.pixel(0, 0), destination);
    }
}

TEST(StretchDrawBitmap, OtherTargetsTakeAPlainCopy)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.setPixel(0, 0, qRgb(0xF0, 0x0F, 0x33));
    QPicture recording;
    {
        TQmDrawTarget target(recording, 100, 100);
        target.SetCopyMode(QmCopyMode::SrcInvert);
        StretchDrawBitmap(target, {0, 0, 4, 4}, TQmBitmap(pixel));
    }
    QImage image = paper(8, 8);
    QPainter(&image).drawPicture(0, 0, recording);
    EXPECT_EQ(image.pixel(2, 2), qRgb(0xF0, 0x0F, 0x33));
}

} // namespace
