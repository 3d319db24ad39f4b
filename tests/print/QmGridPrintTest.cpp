#include "print/QmCanvas.h"
#include "print/QmConst.h"
#include "print/QmFuncs.h"
#include "print/QmGridModel.h"
#include "print/QmGridPrint.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmObjects.h"
#include "print/QmPdfPrintDevice.h"
#include "print/QmPreview.h"

#include "platform/services/ScriptedServices.h"

#include "RenderHarness.h"
#include "support/SlowaPdf.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace orvik;

namespace {

constexpr long double Mm = 25.4L; // millimetres per inch

// The page objects a grid printer left on a page, by kind, lengths in millimetres.
struct Box {
    std::string text;
    TQmRect mm;
    TQmTextBoxObject* object;
};

struct PageObjects {
    std::vector<Box> boxes;
    std::vector<TQmRect> rectangles;
    std::vector<TQmRect> lines;
    int count = 0;

    const Box* box(const std::string& text, int occurrence = 0) const
    {
        for (const Box& b : boxes)
            if (b.text == text && occurrence-- == 0) return &b;
        return nullptr;
    }
};

TQmRect inMm(const TQmRect& inches) { return ConvertRect(inches, qmInches, qmMillimeters); }

PageObjects objectsOf(TQmPage& page)
{
    PageObjects result;
    TQmBaseObjectList& list = page.Objects();
    result.count = list.Count();
    for (int i = 0; i < list.Count(); ++i) {
        TQmBaseObject* object = list.Items(i);
        if (auto* box = dynamic_cast<TQmTextBoxObject*>(object))
            result.boxes.push_back({box->Text(), inMm(box->Rect()), box});
        else if (auto* rectangle = dynamic_cast<TQmRectangleShape*>(object))
            result.rectangles.push_back(inMm(rectangle->Rect()));
        else if (auto* line = dynamic_cast<TQmLineObject*>(object))
            result.lines.push_back(inMm(line->Rect()));
    }
    return result;
}

// A preview on an image printer and a grid printer of a plain grid whose cells read "c,r".
class GridPrint : public ::testing::Test {
protected:
    GridPrint() : preview(std::make_unique<TQmImagePrintDevice>(100)), grid(2, 3)
    {
        fill();
        printer.SetPreview(&preview);
        printer.SetGrid(&grid);
    }

    void fill()
    {
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, std::to_string(c) + "," + std::to_string(r));
    }

    PageObjects page(int number) { return objectsOf(preview.Document().GetPage(number)); }

    // The lowest y at which a table row no longer fits on the page.
    long double bottomLimitMm()
    {
        return 297 - (preview.Footer().Height(qmMillimeters) + printer.BottomMargin().GetValue(qmMillimeters));
    }

    TQmPreview preview;
    TQmPlainGrid grid;
    TQmGridPrint printer;
};

TEST_F(GridPrint, ColumnWidthsInGridPixelsAt96PerInch)
{
    grid.SetColWidth(0, 100);
    grid.SetColWidth(1, 200);
    printer.Print(qmMillimeters, 30, 40, 150);
    EXPECT_NEAR(printer.ColWidth(0, qmMillimeters), 50, 1e-9);
    EXPECT_NEAR(printer.ColWidth(1, qmMillimeters), 100, 1e-9);
    EXPECT_NEAR(printer.TotalGridWidth().GetValue(qmPixels), 300, 1e-9);
    const PageObjects objects = page(1);
    const Box* right = objects.box("1,2");
    ASSERT_NE(right, nullptr);
    EXPECT_NEAR(right->mm.Left, 80, 1e-9);
    EXPECT_NEAR(right->mm.Right, 180, 1e-9);

    preview.Clear();
    printer.Print(qmMillimeters, 30, 40, 0);
    EXPECT_NEAR(printer.ColWidth(0, qmInches), 100 / 96.0L, 1e-12);
    EXPECT_NEAR(printer.ColWidth(1, qmInches), 200 / 96.0L, 1e-12);
}

TEST_F(GridPrint, RowsAreTheirGridHeightOrTheirText)
{
    printer.Print(qmMillimeters, 20, 30, 0);
    PageObjects objects = page(1);
    // 24 pixels: 6.35 mm, more than a line of 8-point text with its padding.
    for (int r = 0; r < 3; ++r) {
        const Box* cell = objects.box("0," + std::to_string(r));
        ASSERT_NE(cell, nullptr);
        EXPECT_NEAR(cell->mm.Top, 30 + 6.35L * r, 1e-9);
        EXPECT_NEAR(cell->mm.Bottom - cell->mm.Top, 6.35L, 1e-9);
        EXPECT_TRUE(cell->object->ClipText());
        EXPECT_FALSE(cell->object->WordBreak());
    }

    preview.Clear();
    const std::string text = "Ściany oddzielające pomieszczenia ogrzewane od nieogrzewanych";
    grid.SetColWidth(1, 120); // every word fits, the whole text does not
    grid.SetCell(1, 1, text);
    printer.WordWrap = true;
    printer.Print(qmMillimeters, 20, 30, 0);
    objects = page(1);
    preview.Canvas().Font().Assign(printer.Font());
    preview.Canvas().WordWrap = true;
    const long double wrapped = preview.Canvas().TextBoxHeight(text, printer.ColWidth(1, qmMillimeters), qmMillimeters);
    ASSERT_GT(wrapped, 6.35L);
    const Box* tall = objects.box(text);
    ASSERT_NE(tall, nullptr);
    EXPECT_NEAR(tall->mm.Bottom - tall->mm.Top, wrapped, 1e-9);
    EXPECT_TRUE(tall->object->WordBreak());
    EXPECT_NEAR(objects.box("0,2")->mm.Top, 30 + 6.35L + wrapped, 1e-9);
    // Asked before printing, as a caller placing the table does.
    EXPECT_NEAR(printer.RowHeight(1, qmMillimeters, 0), wrapped, 1e-9);
    EXPECT_NEAR(printer.RowHeight(0, qmMillimeters, 0), 6.35L, 1e-9);
    EXPECT_NEAR(printer.BottomLimit(qmMillimeters), bottomLimitMm(), 1e-9);
}

TEST_F(GridPrint, AContinuationPageRepeatsRowZero)
{
    const long double y = bottomLimitMm() - 8; // row 0 fits, row 1 does not
    printer.OnGridNewPage = [](TQmAbstractGridPrint&, TQmValue& top, TQmValue&) { top.SetAsMillimeters(20); };
    printer.Print(qmMillimeters, 30, y, 0);
    ASSERT_EQ(preview.PageCount(), 2);

    const PageObjects first = page(1);
    EXPECT_NE(first.box("0,0"), nullptr);
    EXPECT_EQ(first.box("0,1"), nullptr);
    ASSERT_EQ(first.rectangles.size(), 3u); // two fixed-cell backgrounds and the frame
    const TQmRect frame1 = first.rectangles.back();
    EXPECT_NEAR(frame1.Top, y, 1e-9);
    EXPECT_NEAR(frame1.Bottom, y + 6.35L, 1e-9);

    const PageObjects second = page(2);
    const std::vector<std::pair<std::string, long double>> expected = {
        {"0,0", 20}, {"0,1", 20 + 6.35L}, {"0,2", 20 + 2 * 6.35L}};
    for (const auto& [text, top] : expected) {
        const Box* cell = second.box(text);
        ASSERT_NE(cell, nullptr) << text;
        EXPECT_NEAR(cell->mm.Top, top, 1e-9) << text;
    }
    const TQmRect frame2 = second.rectangles.back();
    EXPECT_NEAR(frame2.Top, 20, 1e-9);
    EXPECT_NEAR(frame2.Bottom, 20 + 3 * 6.35L, 1e-9);
    EXPECT_NEAR(frame2.Left, 30, 1e-9);
    EXPECT_NEAR(printer.TopMargin().GetValue(qmMillimeters), 20, 1e-9);
}

TEST_F(GridPrint, AFirstRowThatDoesNotFitLeavesNoEmptyFrame)
{
    printer.OnGridNewPage = [](TQmAbstractGridPrint&, TQmValue& top, TQmValue&) { top.SetAsMillimeters(20); };
    printer.Print(qmMillimeters, 30, bottomLimitMm() - 3, 0);
    ASSERT_EQ(preview.PageCount(), 2);
    EXPECT_EQ(page(1).count, 0);
    const PageObjects second = page(2);
    ASSERT_NE(second.box("0,0", 1), nullptr); // the repeat, then the row itself
    EXPECT_NEAR(second.box("0,0", 0)->mm.Top, 20, 1e-9);
    EXPECT_NEAR(second.box("0,0", 1)->mm.Top, 20 + 6.35L, 1e-9);
    EXPECT_NEAR(second.box("0,2")->mm.Top, 20 + 3 * 6.35L, 1e-9);
}

TEST_F(GridPrint, AHiddenRowLeavesNothing)
{
    grid.SetCell(0, 1, "");
    grid.SetCell(1, 1, "");
    grid.SetFixed(0, 0);
    printer.OnGetRowHeight = [](TQmAbstractGridPrint&, int row, TQmValue& height) {
        if (row == 1) height.SetAsMillimeters(0);
    };
    printer.Print(qmMillimeters, 20, 30, 0);
    PageObjects objects = page(1);
    // Rows 0 and 2: two text boxes each, one vertical line each, the line above row 2, the frame.
    EXPECT_EQ(objects.boxes.size(), 4u);
    EXPECT_EQ(objects.lines.size(), 3u);
    EXPECT_EQ(objects.count, 8);
    EXPECT_NEAR(objects.box("0,2")->mm.Top, 30 + 6.35L, 1e-9);

    // A row with text keeps the height of its text.
    preview.Clear();
    grid.SetCell(0, 1, "tekst");
    printer.Print(qmMillimeters, 20, 30, 0);
    objects = page(1);
    const long double rowHeight = objects.box("0,2")->mm.Top - objects.box("tekst")->mm.Top;
    EXPECT_GT(rowHeight, 3);
    EXPECT_LT(rowHeight, 6.35L);
}

TEST_F(GridPrint, ADroppedColumnHasNoWidth)
{
    TQmPlainGrid wide(3, 1);
    wide.SetCell(1, 0, "ukryta");
    printer.SetGrid(&wide);
    printer.OnGetColWidth = [](TQmAbstractGridPrint&, int col, TQmValue& width) {
        if (col == 1) width.SetAsInches(0);
    };
    printer.Print(qmMillimeters, 20, 30, 0);
    const PageObjects objects = page(1);
    const Box* hidden = objects.box("ukryta");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->mm.Left, hidden->mm.Right);
    ASSERT_EQ(objects.lines.size(), 2u); // the vertical lines of columns 1 and 2, one on the other
    EXPECT_EQ(objects.lines[0].Left, objects.lines[1].Left);
    EXPECT_NEAR(objects.lines[0].Left, 20 + 64 * Mm / 96, 1e-9);
}

TEST_F(GridPrint, ContinuesOnAPageThatAlreadyFollows)
{
    preview.NewPage();
    preview.FirstPage();
    printer.OnGridNewPage = [](TQmAbstractGridPrint&, TQmValue& top, TQmValue&) { top.SetAsMillimeters(20); };
    printer.Print(qmMillimeters, 30, bottomLimitMm() - 8, 0);
    EXPECT_EQ(preview.PageCount(), 2);
    EXPECT_EQ(preview.CurrentPage(), 2);
    EXPECT_NE(page(2).box("0,1"), nullptr);
}

TEST_F(GridPrint, ErrorsShownThroughTheMessageService)
{
    ScriptedMessageService& messages = *InstallScriptedServices().messages;
    TQmGridPrint unbound;
    unbound.SetGrid(&grid);
    unbound.Print(qmMillimeters, 20, 30, 0);
    TQmGridPrint noGrid;
    noGrid.SetPreview(&preview);
    noGrid.Print(qmMillimeters, 20, 30, 0);
    TQmPlainGrid narrow(2, 2);
    narrow.SetColWidth(0, 0);
    narrow.SetColWidth(1, 0);
    printer.SetGrid(&narrow);
    printer.Print(qmMillimeters, 20, 30, 150);

    const auto shown = messages.takeShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "TQmGridPrint Error!\n\nThe \"Preview\" property must be set to a TQmPreview component");
    EXPECT_EQ(shown[1].text, "TQmGridPrint Error!\n\nThe \"Grid\" property must be set to a valid grid component\"");
    EXPECT_EQ(shown[2].text, "TQmGridPrint Error!\n\nThe columns of the grid have no width");
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_EQ(page(1).count, 0);
    EXPECT_FALSE(preview.IsUpdating());
}

TEST_F(GridPrint, BoldAndFixedRowsAreMeasuredInTheirFont)
{
    TQmPlainGrid table(1, 2);
    table.SetFixed(0, 0);
    printer.SetGrid(&table);
    printer.WordWrap = true;
    printer.Font().SetSize(10);
    TQmCanvas& canvas = preview.Canvas();
    const std::string text = "Współczynnik przenikania ciepła przegrody";
    int pixels = 0;
    auto height = [&](bool bold) {
        canvas.Font().Assign(printer.Font());
        canvas.Font().SetStyle({bold, false, false, false});
        canvas.WordWrap = true;
        return canvas.TextBoxHeight(text, pixels * Mm / 96, qmMillimeters);
    };
    // A column in which the bold lines wrap once more than the regular ones.
    for (pixels = 100; pixels < 400 && height(true) == height(false); ++pixels) {
    }
    ASSERT_GT(height(true), height(false));
    table.SetColWidth(0, pixels);
    table.SetCell(0, 0, text);
    table.SetCell(0, 1, text);
    printer.OnDrawCell = [](TQmGridPrint& sender, int col, int row, TQmValueRect& rect, TQmCanvas& canvas) {
        if (row == 0) canvas.Font().SetStyle({true, false, false, false});
        sender.DefaultDrawCell(rect, col, row);
    };
    printer.Print(qmMillimeters, 20, 30, 0);
    PageObjects objects = page(1);
    ASSERT_EQ(objects.boxes.size(), 2u);
    EXPECT_NEAR(objects.boxes[0].mm.Bottom - objects.boxes[0].mm.Top, height(true), 1e-9);
    EXPECT_NEAR(objects.boxes[1].mm.Bottom - objects.boxes[1].mm.Top, height(false), 1e-9);
    EXPECT_TRUE(objects.boxes[0].object->Font()->Style.Bold);

    // A fixed row in a larger font is as tall as that font needs (in a column its words fit).
    preview.Clear();
    printer.OnDrawCell = nullptr;
    table.SetFixed(0, 1);
    table.SetColWidth(0, 2 * pixels);
    printer.FixedCellFont().SetSize(16);
    printer.Print(qmMillimeters, 20, 30, 0);
    objects = page(1);
    canvas.Font().Assign(printer.FixedCellFont());
    canvas.WordWrap = true;
    EXPECT_NEAR(objects.boxes[0].mm.Bottom - objects.boxes[0].mm.Top,
                canvas.TextBoxHeight(text, 2 * pixels * Mm / 96, qmMillimeters), 1e-9);
    EXPECT_EQ(objects.boxes[0].object->Font()->Size, 16);
}

TEST_F(GridPrint, CellsTheirBackgroundsAlignmentAndEvents)
{
    grid.SetFixedColor(0x0EE6E6E6);
    std::vector<int> before;
    std::vector<int> after;
    std::vector<long double> progress;
    long double finishedAt = 0;
    printer.BeforeDrawRow = [&](TQmAbstractGridPrint&, int row) { before.push_back(row); };
    printer.AfterDrawRow = [&](TQmAbstractGridPrint&, int row) { after.push_back(row); };
    printer.OnDrawProgress = [&](TQmAbstractGridPrint&, long double percent) { progress.push_back(percent); };
    printer.OnFinishGrid = [&](TQmAbstractGridPrint&, TQmValue& y) { finishedAt = y.GetValue(qmMillimeters); };
    printer.OnGetCellAlignment = [](TQmAbstractGridPrint&, int col, int, TQmAlignment& alignment, TQmVertAlignment&) {
        if (col == 1) alignment = TQmAlignment::Center;
    };
    printer.Print(qmMillimeters, 20, 30, 0);
    EXPECT_EQ(before, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(after, before);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[2], 100, 1e-12);
    EXPECT_NEAR(finishedAt, 30 + 3 * 6.35L, 1e-9);

    const PageObjects objects = page(1);
    // Fixed cells: row 0 and column 0, four of them, on the fixed colour; the frame last.
    ASSERT_EQ(objects.rectangles.size(), 5u);
    EXPECT_EQ(objects.box("1,1")->object->Alignment(), TQmAlignment::Center);
    EXPECT_EQ(objects.box("0,1")->object->Alignment(), TQmAlignment::LeftJustify);
    EXPECT_EQ(objects.box("0,1")->object->Font()->Size, 8);

    preview.Clear();
    printer.Monochrome = true;
    printer.GridOptions.reset(qmGridBorder);
    printer.Print(qmMillimeters, 20, 30, 0);
    EXPECT_TRUE(page(1).rectangles.empty());
}

// A word wider than its cell is drawn in the largest smaller size it fits in, down to 5 points,
// and only then cut, at its end; wrapped text whose words fit keeps its size. Read back from the
// PDF: what was drawn stands inside its cell.
TEST(GridPrintToPdf, AWordWiderThanItsCellShrinksAndIsCutOnlyAtItsEnd)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QDir(folder.path()).filePath("komorki.pdf").toStdString();
    struct Case {
        std::string text;
        int pixels;       // the column's width
        TQmAlignment alignment;
        int size;         // the size it is drawn in; 0: the largest below 8 in which it fits
        TQmAlignment drawn;
    };
    const std::vector<Case> cases = {
        {"POWIERZCHNIA", 80, TQmAlignment::Center, 0, TQmAlignment::Center},
        {"Ściany oddzielające pomieszczenia", 90, TQmAlignment::Center, 8, TQmAlignment::Center},
        {"Termomodernizacja", 40, TQmAlignment::RightJustify, 5, TQmAlignment::LeftJustify},
        {"12,5", 40, TQmAlignment::RightJustify, 8, TQmAlignment::RightJustify},
    };
    const int columns = static_cast<int>(cases.size());
    TQmPlainGrid grid(columns, 1);
    grid.SetFixed(0, 0);
    for (int c = 0; c < columns; ++c) {
        grid.SetCell(c, 0, cases[c].text);
        grid.SetColWidth(c, cases[c].pixels);
    }
    std::vector<TQmRect> cells;
    std::vector<TQmTextBoxObject*> boxes;
    std::vector<int> expectedSizes;
    {
        TQmPreview preview(std::make_unique<TQmPdfPrintDevice>(file, 600));
        TQmGridPrint printer;
        printer.SetPreview(&preview);
        printer.SetGrid(&grid);
        printer.WordWrap = true;
        printer.OnGetCellAlignment = [&](TQmAbstractGridPrint&, int col, int, TQmAlignment& a, TQmVertAlignment&) {
            a = cases[col].alignment;
        };
        printer.Print(qmMillimeters, 20, 30, 0);
        for (const Box& b : objectsOf(preview.Document().GetPage(1)).boxes) {
            cells.push_back(b.mm);
            boxes.push_back(b.object);
        }
        ASSERT_EQ(static_cast<int>(boxes.size()), columns);
        // The largest size below 8 in which the text fits its column, 5 at the least.
        auto largestFitting = [&](const Case& k) {
            TQmDrawFont font;
            font.Assign(printer.Font());
            const long double room = k.pixels / 96.0L - 2 * 0.025L;
            for (int size = 7; size > 5; --size) {
                font.SetSize(size);
                if (TextExtentInches(k.text, font).X <= room) return size;
            }
            return 5;
        };
        for (int c = 0; c < columns; ++c) {
            SCOPED_TRACE(cases[c].text);
            expectedSizes.push_back(cases[c].size ? cases[c].size : largestFitting(cases[c]));
            EXPECT_EQ(boxes[c]->Font()->Size, expectedSizes[c]);
            EXPECT_EQ(boxes[c]->Alignment(), cases[c].drawn);
        }
        EXPECT_GT(expectedSizes[0], 5); // it fits before the smallest size
        // The row is as tall as the text in the size it is drawn in.
        preview.Canvas().Font().Assign(printer.Font());
        preview.Canvas().WordWrap = true;
        const long double wrapped = preview.Canvas().TextBoxHeight(cases[1].text, 90 * Mm / 96, qmMillimeters);
        EXPECT_NEAR(cells[0].Bottom - cells[0].Top, wrapped, 1e-9);
        EXPECT_EQ(printer.Font().Size(), 8);
        preview.Print();
    }
    const std::vector<test::StronaPdf> pages = test::SlowaPdf(file);
    ASSERT_EQ(pages.size(), 1u);
    constexpr double Pt = 72 / 25.4;
    const double padding = 0.025 * 72;
    auto word = [&](const std::string& text) -> const test::SlowoPdf* {
        for (const test::SlowoPdf& w : pages[0].slowa)
            if (w.tekst == text) return &w;
        return nullptr;
    };
    const test::SlowoPdf* fitted = word("POWIERZCHNIA");
    ASSERT_NE(fitted, nullptr);
    EXPECT_GE(fitted->xMin, cells[0].Left * Pt + padding - 0.5);
    EXPECT_LE(fitted->xMax, cells[0].Right * Pt - padding + 0.5);
    const test::SlowoPdf* cut = word("Termomodernizacja");
    ASSERT_NE(cut, nullptr);
    EXPECT_NEAR(cut->xMin, cells[2].Left * Pt + padding, 0.5);
}

TEST_F(GridPrint, OneUpdateBracketForTheWholeTable)
{
    struct Recorder : TQmPreviewObserver {
        std::vector<int> messages;
        void PreviewMessage(TQmPreviewMessage message) override { messages.push_back(message); }
        void PreviewDestroyed() override {}
    } recorder;
    preview.AttachNavigator(&recorder);
    TQmPlainGrid tall(2, 60);
    printer.SetGrid(&tall);
    printer.Print(qmMillimeters, 20, 30, 0);
    EXPECT_EQ(preview.PageCount(), 2);
    EXPECT_EQ(recorder.messages, (std::vector<int>{QM_BEGINUPDATE, QM_PAGECOUNT, QM_PAGECONTENT, QM_ENDUPDATE}));
    preview.DetachNavigator(&recorder);
}

TEST(GridPrintToPdf, EveryPageCountedAndHeaded)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QDir(folder.path()).filePath("tabela.pdf").toStdString();
    int pages = 0;
    {
        TQmPreview preview(std::make_unique<TQmPdfPrintDevice>(file, 300));
        preview.Footer().SetVisible(true);
        preview.Footer().CaptionCenter().SetCaption("Strona {PAGE} z {NUMPAGES}");
        TQmPlainGrid grid(3, 121);
        grid.SetColWidth(0, 200);
        grid.SetCell(0, 0, "Przegroda");
        grid.SetCell(1, 0, "Powierzchnia [m^2]");
        grid.SetCell(2, 0, "U [W/(m^2*K)]");
        for (int r = 1; r <= 120; ++r) {
            grid.SetCell(0, r, "Ściana " + std::to_string(r));
            grid.SetCell(1, r, std::to_string(10 + r) + ",50");
            grid.SetCell(2, r, "0,25");
        }
        TQmGridPrint printer;
        printer.SetPreview(&preview);
        printer.SetGrid(&grid);
        printer.OnGridNewPage = [](TQmAbstractGridPrint&, TQmValue& top, TQmValue&) { top.SetAsMillimeters(20); };
        printer.Print(qmMillimeters, 20, 40, 170);
        pages = preview.PageCount();
        preview.Print();
    }
    ASSERT_GT(pages, 1);
    const std::string info = render::RunCommand("pdfinfo '" + file + "' 2>&1");
    EXPECT_EQ(render::PdfInfoField(info, "Pages:"), std::to_string(pages)) << info;
    const std::vector<std::string> texts = render::PdfPageTexts(file);
    ASSERT_EQ(static_cast<int>(texts.size()), pages);
    for (int n = 0; n < pages; ++n) {
        EXPECT_NE(texts[n].find("Przegroda"), std::string::npos) << n;
        EXPECT_NE(texts[n].find("Powierzchnia [m^2]"), std::string::npos) << n;
        EXPECT_NE(texts[n].find("Strona " + std::to_string(n + 1) + " z " + std::to_string(pages)), std::string::npos);
    }
    EXPECT_NE(texts.back().find("Ściana 120"), std::string::npos);
}

} // namespace
