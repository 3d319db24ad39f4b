#include "print/QmFuncs.h"
#include "print/QmTypes.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

struct ConversionCase {
    long double value;
    TQmMeasurement from;
    TQmMeasurement to;
    long double expected;
};

TEST(ConvertValue, UnitsPerInch)
{
    const ConversionCase cases[] = {
        {1, qmInches, qmUnits, 2540},        {2540, qmUnits, qmInches, 1},     {1, qmInches, qmPixels, 96},
        {96, qmPixels, qmInches, 1},         {1, qmInches, qmMillimeters, 25.4L}, {25.4L, qmMillimeters, qmInches, 1},
        {1, qmInches, qmCentimeters, 2.54L}, {2.54L, qmCentimeters, qmInches, 1}, {1, qmInches, qmTwips, 1440},
        {720, qmTwips, qmInches, 0.5L},      {10, qmMillimeters, qmCentimeters, 1}, {1000, qmUnits, qmMillimeters, 10},
        // An ordinal outside the six is taken as inches on that side.
        {2, static_cast<TQmMeasurement>(9), qmTwips, 2880}, {1, qmInches, static_cast<TQmMeasurement>(-1), 1},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_NEAR(static_cast<double>(ConvertValue(c.value, c.from, c.to)), static_cast<double>(c.expected), 1e-12);
    }
}

TEST(ConvertValue, SameMeasurementReturnsTheValueItself)
{
    // Not even the rounding of a trip through inches.
    const long double value = 25.4L + 1e-15L;
    EXPECT_EQ(ConvertValue(value, qmMillimeters, qmMillimeters), value);
    EXPECT_EQ(ConvertValue(0.1L, qmUnits, qmUnits), 0.1L);
}

TEST(ConvertValue, PointsAndRectanglesConvertEveryCoordinate)
{
    const TQmPoint p = ConvertPoint(QmPoint(25.4L, 50.8L), qmMillimeters, qmInches);
    EXPECT_NEAR(static_cast<double>(p.X), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(p.Y), 2, 1e-15);
    const TQmRect r = ConvertRect(QmRect(1, 2, 3, 4), qmInches, qmTwips);
    EXPECT_EQ(r.Left, 1440);
    EXPECT_EQ(r.Top, 2880);
    EXPECT_EQ(r.Right, 4320);
    EXPECT_EQ(r.Bottom, 5760);
}

struct PaperCase {
    TQmPaperSize paper;
    double width;
    double height;
};

TEST(GetPaperSize, PortraitSizesInInches)
{
    const PaperCase cases[] = {
        {TQmPaperSize::A3, 11.692913386, 16.535433071},  {TQmPaperSize::A4, 8.267716535, 11.692913386},
        {TQmPaperSize::A5, 5.846456693, 8.267716535},    {TQmPaperSize::A6, 4.133858268, 5.826771654},
        {TQmPaperSize::B5, 6.92, 9.84},                  {TQmPaperSize::C5, 6.38, 9.02},
        {TQmPaperSize::Legal, 8.5, 14},                  {TQmPaperSize::Letter, 8.5, 11},
        {TQmPaperSize::B4, 9.842519685, 13.937007874},   {TQmPaperSize::Envelope_09, 3.78, 8.78},
        {TQmPaperSize::Envelope_10, 4.18, 9.12},         {TQmPaperSize::Envelope_11, 4.12, 10.38},
        {TQmPaperSize::Envelope_12, 12.44, 11},          {TQmPaperSize::Envelope_14, 14.5, 11.12},
        {TQmPaperSize::Tabloid, 11, 17},                 {TQmPaperSize::Ledger, 17, 11},
        {TQmPaperSize::Executive, 7.14, 10.12},
    };
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.paper));
        const TQmPoint size = GetPaperSize(c.paper);
        EXPECT_NEAR(static_cast<double>(size.X), c.width, 1e-9);
        EXPECT_NEAR(static_cast<double>(size.Y), c.height, 1e-9);
    }
}

template <typename Target, typename Source>
concept AssignableFrom = requires(Target& target, const Source& source) { target.Assign(source); };

struct Recorder {
    int count = 0;
    TQmValue::TChangeEvent event()
    {
        return [this](TQmValue&) { ++count; };
    }
};

TEST(TQmValue, ReportsOnlyRealChangesButAssignAlways)
{
    Recorder recorder;
    TQmValue value(recorder.event());
    EXPECT_EQ(value.AsInches(), 0);

    value.SetAsInches(1);
    EXPECT_EQ(recorder.count, 1);
    value.SetAsMillimeters(25.4L); // still one inch
    value.SetValue(qmTwips, 1440);
    value.SetAsTwips(1440);
    value.SetAsPixels(96, 96);
    EXPECT_EQ(recorder.count, 1);

    TQmValue same(qmInches, 1);
    value.Assign(same);
    EXPECT_EQ(recorder.count, 2);

    value.SetAsTwips(720);
    EXPECT_EQ(recorder.count, 3);
    EXPECT_EQ(value.AsInches(), 0.5L);
}

TEST(TQmValue, SecondConstructorConvertsAndReportsNothing)
{
    TQmValue value(qmMillimeters, 12.7L);
    EXPECT_NEAR(static_cast<double>(value.AsInches()), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(value.GetValue(qmUnits)), 1270, 1e-9);
}

struct PixelCase {
    long double inches;
    int dpi;
    int pixels;
};

TEST(TQmValue, PixelsAndTwipsRoundHalvesToEven)
{
    const PixelCase cases[] = {
        {0.5L, 300, 150}, {0.125L, 4, 0}, {0.125L, 12, 2}, {0.125L, 20, 2}, {0.125L, 28, 4}, {-0.125L, 12, -2},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.dpi);
        TQmValue value;
        value.SetAsInches(c.inches);
        EXPECT_EQ(value.AsPixels(c.dpi), c.pixels);
    }
    TQmValue half;
    half.SetAsInches(0.5L);
    EXPECT_EQ(half.GetAsTwips(), 720);
    TQmValue tiny;
    tiny.SetAsTwips(1); // 1/1440 in back to one twip
    EXPECT_EQ(tiny.GetAsTwips(), 1);
}

TEST(TQmValueSize, PairReportsChangesOfEitherValue)
{
    TQmValueSize size;
    std::vector<TQmCustomValueSize*> senders;
    size.SetOnChange([&](TQmCustomValueSize& sender) { senders.push_back(&sender); });
    size.Width().SetAsInches(2);
    size.Height().SetAsInches(3);
    size.Height().SetAsInches(3);
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], &size);
}

TEST(TQmValuePoint, AssignTakesOnlyASizeSecondValueFirst)
{
    TQmValueSize size;
    size.Width().SetAsInches(4);
    size.Height().SetAsInches(5);
    TQmValuePoint point;
    point.X().SetAsInches(4); // already equal: reports nothing
    std::vector<long double> seen;
    point.SetOnChange([&](TQmCustomValueSize&) { seen.push_back(point.Y().AsInches()); });
    point.Assign(size);
    EXPECT_EQ(point.X().AsInches(), 4);
    EXPECT_EQ(point.Y().AsInches(), 5);
    EXPECT_EQ(seen, std::vector<long double>{5});

    // A point is no valid source for another pair.
    static_assert(!AssignableFrom<TQmValuePoint, TQmValuePoint>);
    static_assert(AssignableFrom<TQmValuePoint, TQmValueSize>);
}

TEST(TQmValueRect, ValuesByIndexAndAsRectangle)
{
    TQmValueRect rect;
    rect.SetQmRect(QmRect(1, 2, 3, 4));
    for (int index = 1; index <= 4; ++index) {
        ASSERT_NE(rect.Values(index), nullptr);
        EXPECT_EQ(rect.Values(index)->AsInches(), index);
    }
    EXPECT_EQ(rect.Values(0), nullptr);
    EXPECT_EQ(rect.Values(5), nullptr);
    EXPECT_EQ(rect.Values(1), &rect.TopLeft().X());
    EXPECT_EQ(rect.Values(4), &rect.BottomRight().Y());
    EXPECT_TRUE(RectsEqual(rect.AsQmRect(), QmRect(1, 2, 3, 4)));
}

TEST(Geometry, RectanglesPolygonsAndComparisons)
{
    EXPECT_TRUE(RectsEqual(QmRect(-1, -1, -1, -1), QmRect(-1, -1, -1, -1)));
    EXPECT_FALSE(RectsEqual(QmRect(0, 0, 0, 0), QmRect(-1, -1, -1, -1)));
    EXPECT_FALSE(PointsEqual(QmPoint(1, 2), QmPoint(1, 2.000001L)));

    TQmRect r = QmRect(1, 2, 3, 4);
    OffsetQmRect(r, 10, 20);
    EXPECT_TRUE(RectsEqual(r, QmRect(11, 22, 13, 24)));

    const TQmIntRect device{10, 20, 30, 50};
    const TQmPolygon polygon = RectToPolygon(device);
    EXPECT_EQ(polygon.Points[1].X, 30);
    EXPECT_EQ(polygon.Points[1].Y, 20);
    EXPECT_EQ(polygon.Points[2].X, 10);
    EXPECT_EQ(polygon.Points[2].Y, 50);
    const TQmIntRect back = PolygonToRect(polygon);
    EXPECT_EQ(back.Right, 30);
    EXPECT_EQ(back.Bottom, 50);
    EXPECT_EQ(RectWidth(device), 20);
    EXPECT_EQ(RectHeight(device), 30);

    const TQmIntRect scaled = ScaleRect({1, 3, 5, 7}, 0.5L); // 0.5, 1.5, 2.5, 3.5 to the even neighbour
    EXPECT_EQ(scaled.Left, 0);
    EXPECT_EQ(scaled.Top, 2);
    EXPECT_EQ(scaled.Right, 2);
    EXPECT_EQ(scaled.Bottom, 4);

    long double a = 1, b = 2;
    SwapValues(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(MaxExtended(a, b), 2);
    EXPECT_EQ(MinExtended(a, b), 1);
}

} // namespace
