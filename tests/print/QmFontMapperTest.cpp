#include "print/QmDrawTarget.h"
#include "print/QmFontMapper.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace orvik;

namespace {

struct AdvanceCase {
    std::vector<int> widths;
    int resolution;
    int devicePpi;
    std::vector<int> advances;
};

TEST(CalcAdvances, FractionsCarryUntilTheyPassOnePixel)
{
    const AdvanceCase cases[] = {
        {{28, 28, 28, 28}, 3600, 360, {2, 3, 3, 3}}, // 2.8 each: carries .8, 1.6, 1.4, 1.2
        {{3, 3, 3}, 2, 1, {1, 1, 2}},                // 1.5 each: a carry of exactly 1 waits
        {{7200, 3600}, 7200, 600, {600, 300}},
        {{}, 7200, 600, {}},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.widths.size());
        EXPECT_EQ(TQmFontMapper::CalcAdvances(c.widths, c.resolution, c.devicePpi), c.advances);
    }
}

TEST(TQmFontMapper, StartsAtTheReferenceResolution)
{
    TQmFontMapper mapper;
    EXPECT_EQ(mapper.Resolution(), 7200);
    QImage image(1, 1, QImage::Format_RGB32);
    TQmDrawTarget target(image, 100, 100);
    const TQmPoint extent = mapper.TextExtent(target, "Tabela");
    EXPECT_GT(extent.X, 0);
    EXPECT_TRUE(std::isfinite(static_cast<double>(extent.X)));

    mapper.SetReferenceResolution(3600);
    EXPECT_EQ(mapper.Resolution(), 3600);
    EXPECT_NEAR(static_cast<double>(mapper.TextExtent(target, "Tabela").X), static_cast<double>(extent.X), 1.0 / 3600);
}

// The advances a line gets on a device, summed, in inches.
long double lineWidthOn(int dpi, const std::string& text)
{
    TQmFontMapper mapper;
    QImage image(2000, 100, QImage::Format_RGB32);
    TQmDrawTarget target(image, dpi, dpi);
    target.Font().SetSize(10);
    mapper.TextOut(target, 0, 0, std::nullopt, text, false);
    const std::vector<int>& advances = mapper.Advances();
    EXPECT_EQ(mapper.DevicePpi(), dpi);
    return static_cast<long double>(std::accumulate(advances.begin(), advances.end(), 0)) / dpi;
}

TEST(TQmFontMapper, ALineTakesTheSameWidthOnEveryDevice)
{
    const std::string text = "Współczynnik przenikania ciepła U [W/(m²·K)]";
    const long double at600 = lineWidthOn(600, text);
    const long double at300 = lineWidthOn(300, text);
    EXPECT_NEAR(static_cast<double>(at600), static_cast<double>(at300), 1.0 / 300);

    TQmFontMapper mapper;
    QImage image(1, 1, QImage::Format_RGB32);
    TQmDrawTarget target(image, 600, 600);
    target.Font().SetSize(10);
    EXPECT_NEAR(static_cast<double>(at600), static_cast<double>(mapper.TextWidth(target, text)), 1.0 / 600);
}

struct WrapCase {
    const char* text;
    int widthInMs; // the box, in widths of "M "
    int lines;
};

TEST(TQmFontMapper, WrappedHeightCountsLines)
{
    TQmFontMapper mapper;
    TQmDrawFont font;
    font.SetSize(10);
    QImage image(1, 1, QImage::Format_RGB32);
    TQmDrawTarget target(image, 7200, 7200);
    target.Font().Assign(font);
    const long double line = mapper.LineHeight(target, "M");
    const int m = static_cast<int>(std::lround(static_cast<double>(mapper.TextWidth(target, "MM ") * 7200)));

    const WrapCase cases[] = {
        {"MM MM", 1, 2},           // narrower than the text, wider than each word
        {"MM MM", 3, 1},
        {"MM\r", 3, 1},            // a final line end adds no line
        {"MM\r\rMM", 3, 3},        // two in a row leave an empty line
        {"MM\r\nMM", 3, 2},        // CR LF breaks as CR does
        {"MM\nMM", 3, 1},          // a bare LF does not
        {"MMMMMMMM MM", 1, 2},     // a word wider than the box stands alone
        {"MM MMMMMMMM MM", 1, 2},  // after other words it ends their line
        {"", 3, 0},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.text);
        const long double height = mapper.WrappedHeight(font, {0, 0, c.widthInMs * m, 1000}, c.text);
        EXPECT_NEAR(static_cast<double>(height), static_cast<double>(line * c.lines), 1e-9);
    }
    mapper.WordWrap = false;
    EXPECT_NEAR(static_cast<double>(mapper.WrappedHeight(font, {0, 0, m, 1000}, "MM MM\rMM MM")),
                static_cast<double>(line), 1e-9);
}

TEST(TQmFontMapper, WrapTextPlacesLinesWithoutTrailingBlanks)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    TQmFontMapper mapper;
    long double height = 0;
    int lineWidth = 0;
    {
        TQmDrawTarget target(image, 100, 100);
        target.Font().SetSize(20);
        target.Brush().SetColor(0x00FFFF); // yellow cells show where each line is put
        lineWidth = static_cast<int>(std::lround(static_cast<double>(mapper.TextWidth(target, "Pierwsza") * 100)));
        height = mapper.WrapText(target, {100, 10, 250, 190}, false, TQmAlignment::RightJustify, "Pierwsza Druga");
    }
    EXPECT_NEAR(static_cast<double>(height), 2 * 0.31, 0.02); // two lines of 20 pt
    int left = 400;
    int right = 0;
    for (int x = 0; x < 400; ++x)
        if (image.pixel(x, 12) == qRgb(255, 255, 0)) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_NEAR(right, 249, 2);
    EXPECT_NEAR(left, 250 - lineWidth, 2);
}

} // namespace

// The faces the printouts name are drawn in installed metric-compatible faces: a missing font
// package would leave Qt to substitute one of other widths.
TEST(QmFaceName, TheReportsFacesResolveToInstalledFaces)
{
    const std::pair<const char*, const char*> twarze[] = {
        {"Arial", "Liberation Sans"},
        {"", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Arial Narrow", "Liberation Sans Narrow"},
    };
    for (const auto& [nazwa, twarz] : twarze) {
        SCOPED_TRACE(nazwa);
        TQmDrawFont font;
        font.SetName(nazwa);
        font.SetSize(10);
        EXPECT_EQ(QmFaceName(nazwa), twarz);
        EXPECT_EQ(QFontInfo(QmQtFont(font)).family().toStdString(), twarz);
    }
}
