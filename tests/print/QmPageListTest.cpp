#include "print/QmCanvas.h"
#include "print/QmConst.h"
#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmObjects.h"
#include "print/QmPageList.h"

#include "RenderHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace orvik;
using orvik::render::InkInMm;

namespace {

// A document on an image printer at 100 per inch, counting its notifications.
class Document : public ::testing::Test {
protected:
    Document()
    {
        auto device = std::make_unique<TQmImagePrintDevice>(100);
        sheets = device.get();
        doc = std::make_unique<TQmPageList>(std::move(device));
        auto count = [this](const char* name) { return [this, name](TQmPageList&) { ++calls[name]; }; };
        doc->OnNewPage = count("new page");
        doc->OnPageChange = count("page");
        doc->OnPageCountChange = count("page count");
        doc->OnCurrentPageChange = count("current page");
        doc->OnClear = count("clear");
        doc->OnHeaderFooterChange = count("header/footer");
        doc->OnMarginsChange = count("margins");
        doc->OnFreeObjects = count("free objects");
        doc->OnOrientationChanged = count("orientation");
        doc->OnPaperSizeChange = count("paper size");
    }

    void addPages(int n)
    {
        for (int i = 0; i < n; ++i) doc->AddPage();
        calls.clear();
    }

    // A marker on each page: a filled square at a distance from the left edge that tells the
    // page number, so printed sheets show which page they came from.
    void markPages()
    {
        TQmCanvas& canvas = doc->Canvas();
        canvas.Brush().SetColor(QmColorBlack);
        for (int number = 1; number <= doc->Count(); ++number) {
            doc->SetCurrentPage(number);
            canvas.Rectangle(number * 20, 100, number * 20 + 10, 110);
        }
        calls.clear();
    }

    int printedNumber(const QImage& sheet) const
    {
        for (int number = 1; number <= 9; ++number)
            if (InkInMm(sheet, 100, {number * 20.0L + 2, 102, number * 20.0L + 8, 108}) > 0) return number;
        return 0;
    }

    TQmImagePrintDevice* sheets = nullptr;
    std::unique_ptr<TQmPageList> doc;
    std::map<std::string, int> calls;
};

TEST_F(Document, InsertingMakesTheLastPageCurrent)
{
    addPages(3);
    TQmPage& inserted = doc->InsertPage(0);
    EXPECT_EQ(doc->Count(), 4);
    EXPECT_EQ(&doc->GetPage(1), &inserted);
    EXPECT_EQ(doc->CurrentPage(), 4);
    EXPECT_EQ(calls["new page"], 1);
    EXPECT_EQ(calls["page count"], 1);
    EXPECT_EQ(inserted.PageNumber(), 1);
    EXPECT_EQ(doc->GetPage(4).PageNumber(), 4);
    EXPECT_THROW(doc->GetPage(5), EQmListError);
    EXPECT_THROW(doc->GetPage(0), EQmListError);
}

TEST_F(Document, TheFirstPageTakesTheA4Size)
{
    EXPECT_EQ(doc->PageSize().X, 0);
    doc->AddPage();
    const TQmPoint size = doc->GetPage(1).Size();
    EXPECT_NEAR(size.X, 8.267716L, 1e-6);
    EXPECT_NEAR(size.Y, 11.692913L, 1e-6);
    EXPECT_EQ(doc->CurrentPage(), 1);
}

TEST_F(Document, DeletingTheOnlyPageLeavesAFreshOne)
{
    addPages(1);
    doc->Canvas().Line(0, 0, 10, 10);
    doc->DeletePage(0);
    EXPECT_EQ(doc->Count(), 1);
    EXPECT_EQ(doc->CurrentPage(), 1);
    EXPECT_EQ(doc->GetPage(1).Objects().Count(), 0);
    EXPECT_EQ(calls["new page"], 1);
    EXPECT_EQ(calls["free objects"], 1);
    doc->DeletePage(1);
    doc->DeletePage(-1);
    EXPECT_EQ(doc->Count(), 1);
}

TEST_F(Document, TheCurrentPageStaysWithinThePages)
{
    struct Case {
        int current;
        int deletedIndex;
        int expected;
    };
    const Case cases[] = {
        {5, 4, 4}, // the last page while it is current
        {5, 1, 4}, // an earlier page: the same page stays current
        {2, 4, 2}, // the last page while an earlier one is current
        {3, 2, 3}, // the current page itself: the next one takes its place
        {1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " " + std::to_string(c.deletedIndex));
        doc->ClearDocument(true, true);
        addPages(5);
        doc->SetCurrentPage(c.current);
        doc->DeletePage(c.deletedIndex);
        EXPECT_EQ(doc->Count(), 4);
        EXPECT_EQ(doc->CurrentPage(), c.expected);
    }
}

TEST_F(Document, ABracketReportsPageCountAndPagesOnce)
{
    addPages(1);
    doc->BeginUpdate();
    doc->BeginUpdate();
    for (int i = 0; i < 10; ++i) doc->AddPage();
    doc->Header().CaptionLeft().SetCaption("skipped inside the bracket");
    doc->Margins().Left().SetAsInches(1);
    doc->EndUpdate();
    EXPECT_EQ(calls["page count"], 0);
    EXPECT_EQ(calls["page"], 0);
    doc->EndUpdate();
    EXPECT_EQ(calls["page count"], 1);
    EXPECT_EQ(calls["page"], 1);
    EXPECT_EQ(calls["new page"], 10);
    EXPECT_EQ(calls["header/footer"], 0);
    EXPECT_EQ(calls["margins"], 0);
    EXPECT_EQ(doc->CurrentPage(), 11);

    calls.clear();
    doc->EndUpdate(); // without a matching begin
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(doc->IsUpdating());
    doc->Header().CaptionLeft().SetCaption("reported");
    doc->Margins().Top().SetAsInches(1);
    doc->GetPage(2).Objects().Add(std::make_unique<TQmLineObject>(doc->Resources()));
    EXPECT_EQ(calls["header/footer"], 1);
    EXPECT_EQ(calls["margins"], 1);
    EXPECT_EQ(calls["page"], 1);
}

TEST_F(Document, OrientationAndPaperSizeResizeEveryPage)
{
    addPages(3);
    doc->SetOrientation(qmLandscape);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_NEAR(doc->GetPage(n).Size().X, 11.692913L, 1e-6);
        EXPECT_NEAR(doc->GetPage(n).Size().Y, 8.267716L, 1e-6);
        EXPECT_EQ(doc->GetPage(n).Orientation(), qmLandscape);
    }
    EXPECT_EQ(calls["orientation"], 1);
    EXPECT_EQ(calls["page"], 1); // once, at the end of the bracket

    doc->GetPage(2).SetSize(5, 7);
    doc->SetPaperSize(TQmPaperSize::Custom);
    EXPECT_EQ(calls["paper size"], 1);
    for (int n = 1; n <= 3; ++n) EXPECT_NEAR(doc->GetPage(n).Size().X, 11.692913L, 1e-6);
    doc->AddPage();
    EXPECT_NEAR(doc->GetPage(4).Size().Y, 8.267716L, 1e-6);

    doc->SetPaperSize(TQmPaperSize::A5);
    EXPECT_NEAR(doc->GetPage(1).Size().X, 210 / 25.4L, 1e-9);
    EXPECT_NEAR(doc->GetPage(1).Size().Y, 148.5L / 25.4L, 1e-9);
}

TEST_F(Document, PrintRangeRunsEitherWay)
{
    addPages(3);
    markPages();
    std::vector<std::pair<int, int>> progress;
    doc->OnPrintProgress = [&](TQmPageList&, int printed, int total) { progress.emplace_back(printed, total); };
    doc->GetPage(2).SetOrientation(qmLandscape);

    doc->PrintRange(3, 1);
    ASSERT_EQ(sheets->Sheets().size(), 3u);
    std::vector<int> order;
    for (const auto& sheet : sheets->Sheets()) order.push_back(printedNumber(sheet.Image));
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(sheets->Sheets()[0].Orientation, qmPortrait);
    EXPECT_EQ(sheets->Sheets()[1].Orientation, qmLandscape);

    progress.clear();
    doc->PrintRange(2, 2);
    ASSERT_EQ(sheets->Sheets().size(), 1u);
    EXPECT_EQ(printedNumber(sheets->Sheets()[0].Image), 2);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}}));

    EXPECT_THROW(doc->PrintRange(2, 4), EQmListError);
    EXPECT_EQ(sheets->Jobs(), 2);
}

TEST_F(Document, ClippingToTheMarginsWhenPrinting)
{
    addPages(1);
    doc->Canvas().Brush().SetColor(QmColorBlack);
    doc->Canvas().Rectangle(2, 2, 8, 8); // inside the 12.7 mm margin
    doc->Margins().SetClipMargins(true);
    doc->PrintRange(1, 1);
    EXPECT_EQ(InkInMm(sheets->Sheets()[0].Image, 100, {0, 0, 12, 12}), 0);
    doc->Margins().SetClipMargins(false);
    doc->PrintRange(1, 1);
    EXPECT_GT(InkInMm(sheets->Sheets()[0].Image, 100, {0, 0, 12, 12}), 0);
}

TEST_F(Document, HitTestFindsTheTopmostObject)
{
    addPages(1);
    TQmCanvas& canvas = doc->Canvas();
    canvas.Rectangle(10, 10, 50, 50);
    TQmBaseObject* below = canvas.LastObject();
    canvas.Rectangle(30, 30, 70, 70);
    TQmBaseObject* above = canvas.LastObject();
    TQmPage& page = doc->GetPage(1);
    EXPECT_EQ(page.ObjectAtPos(qmMillimeters, 40, 40), above);
    EXPECT_EQ(page.ObjectAtPos(qmMillimeters, 20, 20), below);
    EXPECT_EQ(page.ObjectAtPos(qmMillimeters, 80, 80), nullptr);
    // Left and top edges belong to the box, right and bottom ones do not.
    const long double left = ConvertValue(10, qmMillimeters, qmInches);
    EXPECT_EQ(page.ObjectAtPos(qmInches, QmRound(left * 600) / 600.0L, QmRound(left * 600) / 600.0L), below);
    const long double right = ConvertValue(70, qmMillimeters, qmInches);
    EXPECT_EQ(page.ObjectAtPos(qmInches, QmRound(right * 600) / 600.0L, 40 / 25.4L), nullptr);
}

TEST_F(Document, MovingObjectsInTheDrawingOrder)
{
    addPages(1);
    TQmCanvas& canvas = doc->Canvas();
    std::vector<TQmVisibleObject*> objects;
    for (int i = 0; i < 3; ++i) {
        canvas.Line(i, 0, i, 10);
        objects.push_back(static_cast<TQmVisibleObject*>(canvas.LastObject()));
    }
    TQmBaseObjectList& list = doc->GetPage(1).Objects();
    auto order = [&] {
        std::vector<int> result;
        for (TQmVisibleObject* o : objects) result.push_back(list.IndexOf(o));
        return result;
    };
    struct Case {
        int object;
        TQmZOrder move;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {2, qmMoveForward, {0, 1, 2}},  // the top one cannot go higher
        {0, qmMoveBackward, {0, 1, 2}}, // nor the bottom one lower
        {0, qmMoveForward, {1, 0, 2}},
        {2, qmSendToBack, {2, 1, 0}},
        {2, qmBringToFront, {1, 0, 2}},
        {2, qmMoveBackward, {2, 0, 1}},
    };
    for (const Case& c : cases) {
        calls.clear();
        objects[c.object]->OnZOrder(*objects[c.object], c.move);
        EXPECT_EQ(order(), c.expected) << c.object << " " << c.move;
        EXPECT_EQ(calls["page"], 1);
    }
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(Document, ClearingKeepsOnePageUnlessAskedForNone)
{
    addPages(3);
    doc->Canvas().TextOut(10, 10, "Tekst");
    doc->ClearDocument(false, true);
    EXPECT_EQ(doc->Count(), 1);
    EXPECT_EQ(doc->CurrentPage(), 1);
    EXPECT_EQ(doc->Resources().Fonts().Count(), 0);
    EXPECT_EQ(calls["clear"], 1);
    EXPECT_EQ(calls["free objects"], 1);
    EXPECT_EQ(calls["current page"], 0);

    doc->Canvas().TextOut(10, 10, "Tekst");
    doc->ClearDocument(true, false);
    EXPECT_EQ(doc->Count(), 0);
    EXPECT_EQ(doc->CurrentPage(), 0);
    EXPECT_EQ(doc->Resources().Fonts().Count(), 1); // the pools were kept
    // Without a page nothing is drawn, and nothing fails.
    doc->Canvas().Line(0, 0, 10, 10);
    EXPECT_EQ(doc->Canvas().LastObject(), nullptr);
    doc->SetCurrentPage(1);
    doc->SetOrientation(qmLandscape);
    EXPECT_NEAR(doc->PageSize().X, 11.692913L, 1e-6);

    doc->AddPage();
    EXPECT_EQ(doc->CurrentPage(), 1);
    EXPECT_EQ(doc->GetPage(1).Orientation(), qmLandscape);
    doc->Canvas().Line(0, 0, 10, 10);
    EXPECT_NE(doc->Canvas().LastObject(), nullptr);
}

TEST_F(Document, BandRectanglesOfTheCurrentPage)
{
    addPages(1);
    TQmHeader& header = doc->Header();
    header.CaptionCenter().Font().SetSize(12);
    const long double band = FontHeightInches(header.CaptionCenter().Font());
    doc->Margins().SetValues({0.5L, 0.75L, 0.5L, 1});
    const TQmRect h = doc->HeaderRect().AsQmRect();
    EXPECT_EQ(h.Top, 0.75L);
    EXPECT_EQ(h.Bottom, 0.75L + band);
    EXPECT_EQ(h.Left, 0.5L);
    EXPECT_NEAR(h.Right, 8.267716L - 0.5L, 1e-6);

    doc->Footer().BandHeight().SetAsInches(0.25L);
    const TQmRect f = doc->FooterRect().AsQmRect();
    EXPECT_NEAR(f.Bottom, 11.692913L - 1, 1e-6);
    EXPECT_NEAR(f.Top, 11.692913L - 1.25L, 1e-6);
    EXPECT_EQ(&doc->HeaderRect(), &doc->FooterRect());
}

TEST_F(Document, HeaderAndFooterOnlyOnPagesThatShowThem)
{
    addPages(2);
    doc->Header().SetVisible(true);
    doc->Header().CaptionLeft().SetCaption("Nagłówek");
    doc->GetPage(2).ShowHeader = false;
    doc->PrintRange(1, 2);
    ASSERT_EQ(sheets->Sheets().size(), 2u);
    const TQmRect band{12.7L, 12.7L, 100, 20};
    EXPECT_GT(InkInMm(sheets->Sheets()[0].Image, 100, band), 0);
    EXPECT_EQ(InkInMm(sheets->Sheets()[1].Image, 100, band), 0);
}

} // namespace
