#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmMargins.h"
#include "print/QmPrinter.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace orvik;

namespace {

struct Counter {
    int reports = 0;
    TQmMargins::TChangeEvent event()
    {
        return [this](TQmMargins&) { ++reports; };
    }
};

TEST(TQmMargins, HalfAnInchEachAndTheirValuesView)
{
    TQmMargins margins(nullptr);
    for (const TQmValue* v : {&margins.Left(), &margins.Top(), &margins.Right(), &margins.Bottom()})
        EXPECT_EQ(v->AsInches(), 0.5L);
    EXPECT_EQ(margins.Values().Get(0), 0.5f);
    margins.Values().SetValueMeasurement(qmMillimeters);
    EXPECT_EQ(margins.Values().Get(0), 12.7f);
    EXPECT_EQ(margins.Values().Get(4), 0.0f);

    Counter counter;
    margins.OnChange = counter.event();
    margins.Values().Set(0, 20);
    EXPECT_EQ(margins.Left().AsInches(), static_cast<long double>(20.0f) / 25.4L);
    EXPECT_EQ(counter.reports, 1);
    margins.Values().Set(0, 20);
    margins.Values().Set(-1, 7);
    EXPECT_EQ(counter.reports, 1);
}

TEST(TQmMarginValues, MeasurementArrivesAfterTheValues)
{
    // A stored preview gives Left before ValueMeasurement: the value is taken in inches.
    TQmMargins margins(nullptr);
    margins.Values().Set(0, 12.7f);
    margins.Values().SetValueMeasurement(qmMillimeters);
    EXPECT_NEAR(static_cast<double>(margins.Left().AsInches()), 12.7, 1e-6);
}

TEST(TQmMargins, FlagsAndPensReport)
{
    TQmMargins margins(nullptr);
    Counter counter;
    margins.OnChange = counter.event();
    margins.SetVisible(false);
    margins.SetClipMargins(true);
    margins.SetClipMargins(true);
    EXPECT_EQ(counter.reports, 1);

    TQmDrawPen red;
    red.SetColor(255);
    margins.SetPen(red); // the copy reports, and the write once more
    EXPECT_EQ(counter.reports, 3);
    EXPECT_EQ(margins.Pen().Color(), 255);
    EXPECT_EQ(margins.PrinterMarginPen().Style(), TQmPenStyle::Dot);

    margins.SetValues(QmRect(1, 0.5L, 0.5L, 0.5L));
    EXPECT_EQ(counter.reports, 4);
}

TEST(TQmMargins, AssignLeavesClippingAsItWas)
{
    TQmMargins source(nullptr);
    source.SetClipMargins(true);
    source.SetVisible(true);
    source.SetShowPrinterMargins(true);
    source.Left().SetAsInches(1);
    TQmMargins target(nullptr);
    Counter counter;
    target.OnChange = counter.event();
    target.Assign(source);
    EXPECT_FALSE(target.ClipMargins());
    EXPECT_TRUE(target.Visible());
    EXPECT_TRUE(target.ShowPrinterMargins());
    EXPECT_EQ(target.Left().AsInches(), 1);
    EXPECT_EQ(counter.reports, 5); // four lengths, then once more
}

int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++count;
    return count;
}

QImage drawn(TQmMargins& margins)
{
    const TQmPoint a4 = GetPaperSize(TQmPaperSize::A4);
    QImage image(83, 117, QImage::Format_RGB32); // A4 at 10 per inch
    image.fill(Qt::white);
    TQmDrawTarget target(image, 10, 10);
    margins.Draw(a4, qmPortrait, 10, target);
    return image;
}

TEST(TQmMargins, FramesOnThePaper)
{
    TQmPrinter printer(std::make_unique<TQmImagePrintDevice>(300, TQmIntRect{150, 150, 150, 150}));
    TQmMargins margins(&printer);
    margins.SetPen([] {
        TQmDrawPen solid;
        solid.SetColor(0);
        return solid;
    }());
    margins.SetShowPrinterMargins(true);
    EXPECT_EQ(darkPixels(drawn(margins)), 0); // not visible: neither frame

    margins.SetVisible(true);
    margins.SetShowPrinterMargins(false);
    const QImage frame = drawn(margins);
    // (5, 5) to (78, 112): the outline covers 5..77 and 5..111.
    EXPECT_EQ(frame.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(77, 111), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(78, 60), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(40, 60), qRgb(255, 255, 255));

    // The printer reaches to 0.5 in (150 pixels at 300 per inch): with a left margin of 1 in its
    // frame stands alone in column 5.
    margins.SetShowPrinterMargins(true);
    margins.Left().SetAsInches(1);
    EXPECT_GT(darkPixels(drawn(margins).copy(5, 6, 1, 100)), 0);

    TQmMargins noPrinter(nullptr);
    noPrinter.SetVisible(true);
    noPrinter.SetShowPrinterMargins(true);
    noPrinter.Left().SetAsInches(1);
    EXPECT_EQ(darkPixels(drawn(noPrinter).copy(5, 6, 1, 100)), 0);
}

TEST(TQmMargins, ClippingKeepsDrawingInside)
{
    TQmMargins margins(nullptr);
    QImage image(83, 117, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TQmDrawTarget target(image, 10, 10);
        margins.ClipToMargins(GetPaperSize(TQmPaperSize::A4), qmPortrait, 10, target);
        target.FillRect({0, 0, 83, 117}, 0);
    }
    EXPECT_EQ(darkPixels(image), 83 * 117);

    margins.SetClipMargins(true);
    image.fill(Qt::white);
    {
        TQmDrawTarget target(image, 10, 10);
        margins.ClipToMargins(GetPaperSize(TQmPaperSize::A4), qmPortrait, 10, target);
        target.FillRect({0, 0, 83, 117}, 0);
    }
    EXPECT_EQ(darkPixels(image), (78 - 5) * (112 - 5));
}

} // namespace
