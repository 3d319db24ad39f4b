// A sample page as the reports lay them out, rendered through the image printer to PNG and
// through the PDF printer, and checked where its parts must land.
#include "print/QmCanvas.h"
#include "print/QmConst.h"
#include "print/QmFuncs.h"
#include "print/QmGraphics.h"
#include "print/QmPageList.h"

#include "RenderHarness.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::render;

namespace {

constexpr const char* Title = "Świadectwo charakterystyki energetycznej";
constexpr const char* BoxText = "Budynek mieszkalny jednorodzinny, ściany z cegły pełnej ocieplone styropianem "
                                "grubości 12 cm, stropodach wentylowany, okna PCV z szybą zespoloną.";

// Orange, a little lighter to the right: a photograph-like picture.
QImage photograph()
{
    QImage image(240, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(230, 120 + x / 8, 20 + y / 10));
    return image;
}

void buildSample(TQmPageList& document)
{
    document.Margins().SetValues(ConvertRect({15, 15, 15, 15}, qmMillimeters, qmInches));
    document.Header().SetVisible(true);
    document.Header().CaptionLeft().SetCaption("ORVIK – analiza energetyczna");
    document.Footer().SetVisible(true);
    document.Footer().CaptionCenter().SetCaption("Strona {PAGE} z {NUMPAGES}");
    document.AddPage();

    TQmCanvas& canvas = document.Canvas();
    canvas.SetFont("Arial", 18, QmColorBlack, {true, false, false, false});
    canvas.TextOutCenter(105, 30, Title, qmMillimeters);

    canvas.SetFont("Arial", 10, QmColorBlack, {});
    canvas.Pen().SetWidth(4); // one point
    canvas.Rectangle(20, 50, 190, 120);
    canvas.StretchDraw(30, 60, 90, 110, *TQmJpegImage::FromImage(photograph()), qmMillimeters);
    canvas.TextBox(20, 130, 190, 0, BoxText, TQmAlignment::LeftJustify, 2, qmTop, qmMillimeters);
}

TEST(SamplePage, InkWhereThePartsBelongInThePng)
{
    constexpr int Dpi = 150;
    const std::vector<QImage> sheets = RenderToImages(buildSample, Dpi);
    ASSERT_EQ(sheets.size(), 1u);
    const QString folder = QDir::current().filePath("render");
    QDir().mkpath(folder);
    ASSERT_TRUE(SavePng(sheets, QDir(folder).filePath("sample-page").toStdString()));
    QImage sheet;
    ASSERT_TRUE(sheet.load(QDir(folder).filePath("sample-page-1.png")));
    EXPECT_EQ(sheet.size(), QSize(1240, 1754)); // A4 at 150 per inch

    auto ink = [&](long double l, long double t, long double r, long double b) { return InkInMm(sheet, Dpi, {l, t, r, b}); };
    // Nothing in the margins but the bands.
    EXPECT_EQ(ink(0, 0, 14, 297), 0);
    EXPECT_EQ(ink(196, 0, 210, 297), 0);
    EXPECT_EQ(ink(0, 0, 210, 14), 0);
    // The header caption and its rule just below the top margin, the footer above the bottom one.
    EXPECT_GT(ink(15, 15, 105, 21), 100);
    EXPECT_GT(ink(15, 276, 195, 282), 50);
    // The title centred on the page: as much ink left of the middle as right of it.
    const int titleLeft = ink(15, 29, 105, 38);
    const int titleRight = ink(105, 29, 195, 38);
    EXPECT_GT(titleLeft, 1000);
    EXPECT_NEAR(titleLeft, titleRight, titleLeft / 5);
    EXPECT_EQ(ink(15, 29, 40, 38), 0);
    // The frame: its four sides and nothing inside beside the picture.
    EXPECT_GT(ink(19.5L, 60, 20.8L, 110), 50);
    EXPECT_GT(ink(189, 60, 190.5L, 110), 50);
    EXPECT_GT(ink(25, 49.5L, 185, 50.8L), 50);
    EXPECT_GT(ink(25, 119, 185, 120.5L), 50);
    EXPECT_EQ(ink(95, 55, 185, 115), 0);
    // The picture in its rectangle, in its colours.
    const QRgb middle = sheet.pixel(60 * Dpi * 10 / 254, 85 * Dpi * 10 / 254);
    EXPECT_NEAR(qRed(middle), 230, 12);
    EXPECT_NEAR(qGreen(middle), 135, 12);
    EXPECT_EQ(sheet.pixel(92 * Dpi * 10 / 254, 85 * Dpi * 10 / 254), qRgb(255, 255, 255));
    // The text box wraps its text onto lines below its top.
    EXPECT_GT(ink(23, 132, 188, 137), 300);
    EXPECT_GT(ink(23, 137, 188, 141), 300);
}

TEST(SamplePage, TextsFoundInThePdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QDir(folder.path()).filePath("sample.pdf").toStdString();
    ASSERT_TRUE(RenderToPdf(buildSample, file));
    EXPECT_EQ(PdfInfoField(RunCommand("pdfinfo '" + file + "' 2>&1"), "Pages:"), "1");
    const std::vector<std::string> pages = PdfPageTexts(file);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* expected : {Title, "ORVIK – analiza energetyczna", "Strona 1 z 1", "Budynek mieszkalny",
                                 "ocieplone", "zespoloną."})
        EXPECT_NE(pages[0].find(expected), std::string::npos) << expected << "\n" << pages[0];
}

} // namespace
