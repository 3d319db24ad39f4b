#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmPageList.h"
#include "print/QmPaperImage.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace orvik;

namespace {

const TQmPoint A4 = GetPaperSize(TQmPaperSize::A4);

// A paper image showing an A4 page of a document without printer.
class Paper : public ::testing::Test {
protected:
    Paper() : doc(nullptr)
    {
        doc.AddPage();
        image.SetPage(&doc.GetPage(1));
        image.SetShadow(&shadow);
        image.SetMargins(&doc.Margins());
        image.SetPageGrid(&grid);
    }

    // What the image paints, on silver.
    QImage painted(int width, int height)
    {
        image.resize(width, height);
        QImage canvas(width, height, QImage::Format_RGB32);
        canvas.fill(QmQtColor(QmColorSilver));
        image.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
        return canvas;
    }

    TQmPageList doc;
    TQmShadow shadow;
    TQmPageGrid grid;
    TQmPaperImage image;
};

TEST_F(Paper, SheetSizeAndPlace)
{
    image.SetZoom(100);
    const TQmIntPoint sheet = image.PaperPixelSize(96);
    EXPECT_EQ(sheet.X, 794);
    EXPECT_EQ(sheet.Y, 1123);

    image.resize(500, 600); // smaller than the sheet and its gutters: at the gutters
    TQmIntRect r = image.GetPaperRect();
    EXPECT_EQ(r.Left, 30);
    EXPECT_EQ(r.Top, 30);
    EXPECT_EQ(r.Right, 824);

    image.SetZoom(20); // 159 x 225: centred in the room left by the gutters
    image.resize(500, 600);
    r = image.GetPaperRect();
    EXPECT_EQ(r.Left, (500 - 60 - 159) / 2 + 30);
    EXPECT_EQ(r.Top, (600 - 60 - 225) / 2 + 30);
}

TEST_F(Paper, PagePointsInInches)
{
    image.SetZoom(50); // 48 pixels per inch
    image.resize(300, 300);
    const TQmIntRect r = image.GetPaperRect();
    TQmValuePoint point;
    image.PagePoint(r.Left + 96, r.Top + 24, point);
    EXPECT_EQ(point.X().AsInches(), 2);
    EXPECT_EQ(point.Y().AsInches(), 0.5L);
    image.PagePoint(r.Left - 12, r.Top, point);
    EXPECT_EQ(point.X().AsInches(), -0.25L);
    EXPECT_EQ(point.Y().AsInches(), 0);
}

TEST_F(Paper, GridLinesEverySpacing)
{
    EXPECT_TRUE(grid.Lines(A4, 600).X.empty()); // no grid at first
    grid.SetGridStyle(qmLines);
    const TQmPageGrid::TLines lines = grid.Lines(A4, 600);
    EXPECT_EQ(lines.X.size(), 21u);
    EXPECT_EQ(lines.Y.size(), 30u);
    EXPECT_EQ(lines.X[0], 236); // 10 mm at 600 per inch
    EXPECT_EQ(lines.Y[29], 7087);

    for (long double spacing : {0.0L, -1.0L}) {
        grid.Spacing().SetAsInches(spacing);
        EXPECT_TRUE(grid.Lines(A4, 600).X.empty());
        EXPECT_TRUE(grid.Lines(A4, 600).Y.empty());
    }
    // Nothing is drawn with it either.
    image.SetZoom(20);
    const QImage withoutGrid = painted(300, 340);
    grid.SetGridStyle(qmNoGrid);
    EXPECT_EQ(painted(300, 340), withoutGrid);
}

TEST_F(Paper, GridDotsAndLinesShowOnTheSheet)
{
    image.SetZoom(50);
    grid.GridPen().SetColor(QmColorRed);
    auto redPixels = [](const QImage& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == qRgb(255, 0, 0);
        return count;
    };
    grid.SetGridStyle(qmDots);
    const int dots = redPixels(painted(500, 650));
    EXPECT_GE(dots, 20 * 29);
    EXPECT_LE(dots, 21 * 30);
    grid.SetGridStyle(qmLines);
    EXPECT_GT(redPixels(painted(500, 650)), 20 * 500);
}

TEST_F(Paper, ShadowBesideTheSheetOnly)
{
    image.SetZoom(20);
    const QImage withShadow = painted(300, 340);
    const TQmIntRect r = image.GetPaperRect();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb silver = QmQtColor(QmColorSilver).rgb();
    EXPECT_EQ(withShadow.pixel(r.Right + 2, (r.Top + r.Bottom) / 2), black);
    EXPECT_EQ(withShadow.pixel(r.Right, (r.Top + r.Bottom) / 2), silver); // the strip starts a pixel off
    EXPECT_EQ(withShadow.pixel((r.Left + r.Right) / 2, r.Bottom + 2), black);
    EXPECT_EQ(withShadow.pixel(r.Right + 2, r.Top + 1), silver);

    shadow.SetVisible(false);
    const QImage withoutShadow = painted(300, 340);
    for (int y = 0; y < withoutShadow.height(); ++y)
        for (int x = 0; x < withoutShadow.width(); ++x) {
            const bool onSheet = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            if (!onSheet) {
                ASSERT_EQ(withoutShadow.pixel(x, y), silver) << x << "," << y;
            }
        }
}

TEST_F(Paper, NoMouseEventsWhilePaintingIsHeld)
{
    image.resize(300, 300);
    int pixelMoves = 0;
    int pageMoves = 0;
    image.OnMouseMove = [&](QMouseEvent&) { ++pixelMoves; };
    image.OnPageMouseMove = [&](Qt::KeyboardModifiers, TQmValuePoint&) { ++pageMoves; };
    auto move = [&] {
        QMouseEvent event(QEvent::MouseMove, QPointF(100, 100), QPointF(100, 100), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&image, &event);
    };
    image.BeginPaintUpdate();
    image.BeginPaintUpdate();
    move();
    image.EndPaintUpdate();
    move();
    EXPECT_EQ(pixelMoves, 0);
    EXPECT_EQ(pageMoves, 0);
    image.EndPaintUpdate();
    EXPECT_FALSE(image.IsPaintUpdating());
    move();
    EXPECT_EQ(pixelMoves, 1);
    EXPECT_EQ(pageMoves, 1);
}

} // namespace
