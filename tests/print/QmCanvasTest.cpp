#include "print/QmCanvas.h"
#include "print/QmConst.h"
#include "print/QmFuncs.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmObjects.h"
#include "print/QmPageList.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

// A document of one page on an image printer with an unprintable border.
class Canvas : public ::testing::Test {
protected:
    Canvas() : doc(std::make_unique<TQmImagePrintDevice>(300, TQmIntRect{60, 45, 30, 15})), canvas(doc.Canvas())
    {
        doc.AddPage();
    }

    template <typename T>
    T& last() const
    {
        auto* object = dynamic_cast<T*>(canvas.LastObject());
        EXPECT_NE(object, nullptr);
        return *object;
    }

    TQmPageList doc;
    TQmCanvas& canvas;
};

TEST_F(Canvas, UnchangedToolsShareOnePoolEntryEach)
{
    canvas.TextOut(10, 10, "Pierwszy");
    TQmTextObject& first = last<TQmTextObject>();
    canvas.TextOut(10, 20, "Drugi");
    TQmTextObject& second = last<TQmTextObject>();
    TQmResourceTable& pools = doc.Resources();
    for (int count : {pools.Fonts().Count(), pools.Brushes().Count(), pools.Pens().Count()}) EXPECT_EQ(count, 1);
    EXPECT_EQ(pools.Fonts().References(0), 2);
    EXPECT_EQ(pools.Brushes().References(0), 2);
    EXPECT_EQ(pools.Pens().References(0), 2);
    EXPECT_EQ(first.Font(), second.Font());
    EXPECT_EQ(first.Font()->Name, "Arial");
    EXPECT_EQ(first.Font()->Size, 10);
    EXPECT_EQ(first.Brush()->Style, TQmBrushStyle::Clear);
    EXPECT_EQ(doc.GetPage(1).Objects().Count(), 2);
    EXPECT_TRUE(first.Visible);
}

TEST_F(Canvas, AnAngleMakesItsOwnFontForThatCallOnly)
{
    canvas.TextOut(10, 10, "Poziomo");
    TQmFont* upright = last<TQmTextObject>().Font();
    canvas.TextOut(10, 100, std::nullopt, "Pionowo", 90, qmMillimeters);
    TQmFont* turned = last<TQmTextObject>().Font();
    EXPECT_NE(turned, upright);
    EXPECT_EQ(turned->Angle(), 90);
    canvas.TextOut(10, 20, "Znowu poziomo");
    EXPECT_EQ(last<TQmTextObject>().Font(), upright);
    EXPECT_EQ(doc.Resources().Fonts().Count(), 2);
}

TEST_F(Canvas, TextOutCenterAnchorsHalfTheWidthLeft)
{
    // A text about 40 mm wide: narrow letters added until it is.
    std::string text = "Charakterystyka";
    while (canvas.TextExtent(text + "l").GetValue(qmMillimeters) < 40) text += "l";
    if (40 - canvas.TextExtent(text).GetValue(qmMillimeters) > canvas.TextExtent(text + "l").GetValue(qmMillimeters) - 40)
        text += "l";
    const long double width = canvas.TextExtent(text).GetValue(qmMillimeters);
    ASSERT_NEAR(width, 40, 0.5);
    canvas.TextOutCenter(100, 30, text, qmMillimeters);
    TQmTextObject& object = last<TQmTextObject>();
    EXPECT_NEAR(object.GetCorner(qmX1, qmMillimeters), 100 - width / 2, 1e-9);
    EXPECT_NEAR(object.GetCorner(qmX1, qmMillimeters), 80, 0.25);
    EXPECT_NEAR(object.GetCorner(qmY1, qmMillimeters), 30, 1e-9);
}

TEST_F(Canvas, TextBoxHeights)
{
    const std::string text = "Współczynnik przenikania ciepła przegrody zewnętrznej po termomodernizacji";
    canvas.TextBox(20, 50, 60, 0, text, TQmAlignment::LeftJustify, 1, qmTop, qmMillimeters);
    TQmTextBoxObject& grown = last<TQmTextBoxObject>();
    const long double needed = canvas.TextBoxHeight(text, 40, qmMillimeters);
    EXPECT_NEAR(grown.GetCorner(qmY2, qmMillimeters) - 50, needed, 1e-9);
    EXPECT_GT(needed, 3 * 4.5); // wrapped onto several lines
    EXPECT_NEAR(grown.Padding(), 1 / 25.4L, 1e-12);
    EXPECT_TRUE(grown.WordBreak());

    canvas.TextBox(20, 100, 60, 150, text, TQmAlignment::Center, 1, qmTop, qmMillimeters);
    TQmTextBoxObject& fixedTop = last<TQmTextBoxObject>();
    EXPECT_NEAR(fixedTop.GetCorner(qmY2, qmMillimeters), 150, 1e-9);
    EXPECT_NEAR(fixedTop.TextHeight(), 50 / 25.4L, 1e-12);

    canvas.TextBox(20, 100, 60, 150, text, TQmAlignment::Center, 1, qmMiddle, qmMillimeters);
    TQmTextBoxObject& fixedMiddle = last<TQmTextBoxObject>();
    EXPECT_NEAR(fixedMiddle.GetCorner(qmY2, qmMillimeters), 150, 1e-9);
    EXPECT_NEAR(fixedMiddle.TextHeight(), needed / 25.4L, 1e-12);
    EXPECT_EQ(fixedMiddle.Alignment(), TQmAlignment::Center);

    // Without wrapping the text stays on one line.
    canvas.WordWrap = false;
    EXPECT_LT(canvas.TextBoxHeight(text, 40, qmMillimeters), 7);
    canvas.TextBox(20, 200, 60, 0, text, TQmAlignment::LeftJustify, 1, qmTop, qmMillimeters);
    EXPECT_FALSE(last<TQmTextBoxObject>().WordBreak());
}

TEST_F(Canvas, OriginsMoveBothCorners)
{
    doc.Margins().Left().SetAsMillimeters(20);
    doc.Margins().Top().SetAsMillimeters(15);
    doc.Header().BandHeight().SetAsMillimeters(8);
    struct Case {
        TQmCoordsRelative origin;
        long double dx;
        long double dy;
    };
    const Case cases[] = {
        {qmFromPage, 0, 0},
        {qmFromUserMargins, 20, 15},
        {qmFromHeaderLine, 20, 23},
        {qmFromPrinterMargins, 60 * 25.4L / 300, 45 * 25.4L / 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        canvas.CoordsRelativeTo = c.origin;
        canvas.Line(0, 0, 10, 0);
        TQmLineObject& line = last<TQmLineObject>();
        EXPECT_NEAR(line.GetCorner(qmX1, qmMillimeters), c.dx, 1e-9);
        EXPECT_NEAR(line.GetCorner(qmX2, qmMillimeters), c.dx + 10, 1e-9);
        EXPECT_NEAR(line.GetCorner(qmY2, qmMillimeters), c.dy, 1e-9);
        canvas.TextOut(5, 5, "Kotwica");
        EXPECT_NEAR(last<TQmTextObject>().GetCorner(qmX1, qmMillimeters), c.dx + 5, 1e-9);
        EXPECT_NEAR(last<TQmTextObject>().GetCorner(qmY1, qmMillimeters), c.dy + 5, 1e-9);
    }
}

TEST_F(Canvas, SetFontWithoutANameKeepsTheFace)
{
    canvas.SetFont("Times New Roman", 14, QmColorRed, {true, false, false, false});
    canvas.SetFont("", 12, QmColorBlack, {});
    EXPECT_EQ(canvas.Font().Name(), "Times New Roman");
    EXPECT_EQ(canvas.Font().Size(), 12);
    EXPECT_EQ(canvas.Font().Color(), QmColorBlack);
    EXPECT_FALSE(canvas.Font().Style().Bold);
}

TEST_F(Canvas, PicturesSharedOnlyWhenCompared)
{
    QImage pixels(20, 10, QImage::Format_RGB32);
    pixels.fill(Qt::blue);
    const TQmBitmap bitmap(pixels);
    EXPECT_TRUE(canvas.CompareGraphics());
    canvas.StretchDraw(0, 0, 20, 10, bitmap, qmMillimeters);
    canvas.StretchDraw(30, 0, 50, 10, bitmap, qmMillimeters);
    EXPECT_EQ(doc.Resources().Graphics().Count(), 1);
    EXPECT_EQ(last<TQmGraphicObject>().CopyMode, 0x00CC0020);

    canvas.SetCompareGraphics(false);
    canvas.CopyMode = 0x00660046;
    canvas.StretchDraw(0, 20, 20, 30, bitmap, qmMillimeters);
    EXPECT_EQ(doc.Resources().Graphics().Count(), 2);
    EXPECT_EQ(last<TQmGraphicObject>().CopyMode, 0x00660046);
    EXPECT_NEAR(last<TQmGraphicObject>().GetCorner(qmY2, qmMillimeters), 30, 1e-9);
}

} // namespace
