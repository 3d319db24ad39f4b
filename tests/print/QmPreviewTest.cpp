#include "print/QmCanvas.h"
#include "print/QmConst.h"
#include "print/QmFuncs.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmObjects.h"
#include "print/QmPreview.h"

#include "RenderHarness.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace orvik;

namespace {

// Records what a preview tells its navigators.
struct Recorder : TQmPreviewObserver {
    std::vector<int> messages;
    bool destroyed = false;
    void PreviewMessage(TQmPreviewMessage message) override { messages.push_back(message); }
    void PreviewDestroyed() override { destroyed = true; }
};

// A preview printing on images at 100 per inch, shown on the headless screen.
class Preview : public ::testing::Test {
protected:
    Preview() : preview(makeDevice())
    {
        preview.show();
        QApplication::processEvents();
        preview.AttachNavigator(&recorder);
    }

    std::unique_ptr<TQmPrintDevice> makeDevice()
    {
        auto device = std::make_unique<TQmImagePrintDevice>(100);
        sheets = device.get();
        return device;
    }

    void sendKey(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&preview, &event);
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, preview.PaperImage().mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, Qt::NoModifier);
        QApplication::sendEvent(&preview.PaperImage(), &event);
    }

    // The paper image's pixel that shows a page point given in millimetres.
    QPoint pixelOf(long double xMm, long double yMm)
    {
        const TQmIntRect paper = preview.PaperImage().GetPaperRect();
        const long double scale = 96 * preview.Zoom() / 100.0L / 25.4L;
        return {paper.Left + static_cast<int>(QmRound(xMm * scale)), paper.Top + static_cast<int>(QmRound(yMm * scale))};
    }

    TQmImagePrintDevice* sheets = nullptr;
    Recorder recorder; // outlives the preview, which tells it when it goes
    TQmPreview preview;
};

TEST_F(Preview, StartsWithOnePageAtZoom20)
{
    EXPECT_EQ(preview.PageCount(), 1);
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_EQ(preview.Zoom(), 20);
    EXPECT_EQ(preview.Gutter(), 30);
    EXPECT_EQ(preview.Orientation(), qmPortrait);
    EXPECT_EQ(preview.PaperSize(), TQmPaperSize::A4);
    EXPECT_NEAR(preview.PageWidth(qmMillimeters), 210, 1e-9);
    EXPECT_NEAR(preview.PaperDimensions(qmMillimeters).Y, 297, 1e-9);
    EXPECT_EQ(preview.About().substr(0, 12), "TQmPreview v");
    EXPECT_EQ(preview.BorderStyle(), TQmBorderStyle::bsSingle);
    EXPECT_EQ(preview.Color(), QmColorSilver);
}

struct ZoomCase {
    TQmZoomStyle style;
    int from;
    bool in;
    int expected;
};

TEST_F(Preview, ZoomStepsAndLimits)
{
    const ZoomCase cases[] = {
        {qmVariableZoom, 350, true, 400},  // 500, held at the maximum
        {qmVariableZoom, 400, true, 400},
        {qmVariableZoom, 400, false, 350},
        {qmVariableZoom, 7, false, 7},     // nothing below 7 in the steps
        {qmVariableZoom, 10, false, 7},
        {qmVariableZoom, 20, true, 30},
        {qmVariableZoom, 25, false, 20},
        {qmFixedZoom, 395, true, 400},
        {qmFixedZoom, 12, false, 5},       // 2, held at the minimum
        {qmFixedZoom, 50, true, 60},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.in ? " in" : " out"));
        preview.ZoomStyle = c.style;
        preview.SetZoom(c.from);
        if (c.in) preview.ZoomIn();
        else preview.ZoomOut();
        EXPECT_EQ(preview.Zoom(), c.expected);
    }
    preview.SetZoom(1000);
    EXPECT_EQ(preview.Zoom(), 400);

    preview.SetZoom(50);
    preview.SetMaxZoom(3); // below the minimum: raised to it
    EXPECT_EQ(preview.MaxZoom(), 5);
    EXPECT_EQ(preview.Zoom(), 5);
    preview.SetMaxZoom(400);
    preview.SetZoom(100);
    preview.SetMinZoom(500);
    EXPECT_EQ(preview.MinZoom(), 400);
    EXPECT_EQ(preview.Zoom(), 400);
}

TEST_F(Preview, FittingTheSheet)
{
    preview.resize(240, 300);
    preview.FitWholePage();
    EXPECT_EQ(preview.Zoom(), 19); // (300 - 60 - 20) / (11.69 x 96), the smaller ratio
    preview.FitWidth();
    EXPECT_EQ(preview.Zoom(), 20); // (240 - 60 - 20) / (8.27 x 96) = 0.2016
    preview.resize(600, 300);
    preview.FitHeight();
    EXPECT_EQ(preview.Zoom(), 19);
}

TEST_F(Preview, ZoomKeepsTheRelativeScrollPosition)
{
    preview.resize(400, 400);
    preview.SetZoom(100);
    QScrollBar& v = *preview.verticalScrollBar();
    ASSERT_GT(v.maximum(), 0);
    v.setValue(v.maximum() / 2);
    preview.SetZoom(200);
    EXPECT_NEAR(v.value(), v.maximum() / 2, 1);
}

TEST_F(Preview, ABracketSendsItsMessagesOnce)
{
    preview.BeginUpdate();
    preview.BeginUpdate();
    for (int i = 0; i < 10; ++i) preview.NewPage();
    preview.EndUpdate();
    preview.EndUpdate();
    EXPECT_EQ(recorder.messages, (std::vector<int>{QM_BEGINUPDATE, QM_PAGECOUNT, QM_PAGECONTENT, QM_ENDUPDATE}));
    EXPECT_EQ(preview.PageCount(), 11);
    EXPECT_EQ(preview.CurrentPage(), 11);

    recorder.messages.clear();
    preview.FirstPage();
    EXPECT_EQ(recorder.messages, (std::vector<int>{QM_PAGECHANGED}));
}

TEST_F(Preview, PrintingDisablesTheNavigatorsForTheWholeJob)
{
    preview.BeginUpdate();
    TQmCanvas& canvas = preview.Canvas();
    canvas.Brush().SetColor(QmColorBlack);
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) preview.NewPage();
        canvas.Rectangle(n * 20, 100, n * 20 + 10, 110);
    }
    preview.EndUpdate();
    recorder.messages.clear();

    preview.PrintRange(3, 1);
    EXPECT_EQ(recorder.messages, (std::vector<int>{QM_BEGINUPDATE, QM_PAGECOUNT, QM_PAGECONTENT, QM_ENDUPDATE}));
    ASSERT_EQ(sheets->Sheets().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const int number = 3 - k;
        EXPECT_GT(render::InkInMm(sheets->Sheets()[k].Image, 100, {number * 20.0L + 2, 102, number * 20.0L + 8, 108}), 0)
            << k;
    }

    recorder.messages.clear();
    preview.PrintCurrentPage();
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(sheets->Sheets().size(), 1u);

    // A failed request still closes the bracket.
    EXPECT_THROW(preview.PrintRange(1, 9), EQmListError);
    EXPECT_FALSE(preview.IsUpdating());
    EXPECT_FALSE(preview.PaperImage().IsPaintUpdating());
}

TEST_F(Preview, ZoomChangesReachTheNavigators)
{
    preview.SetZoom(100);
    EXPECT_EQ(recorder.messages, (std::vector<int>{QM_ZOOMCHANGED}));
    recorder.messages.clear();
    preview.SetZoom(100);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(Preview, KeysScrollTheVisibleBar)
{
    preview.resize(300, 300);
    preview.SetZoom(5); // the sheet and its gutters fit: no bars
    QScrollBar& v = *preview.verticalScrollBar();
    QScrollBar& h = *preview.horizontalScrollBar();
    sendKey(Qt::Key_PageDown);
    sendKey(Qt::Key_End);
    EXPECT_EQ(v.value(), 0);
    EXPECT_EQ(h.value(), 0);

    preview.SetZoom(100);
    QApplication::processEvents();
    ASSERT_TRUE(v.isVisible()) << v.maximum() << " " << v.isVisibleTo(&preview);
    sendKey(Qt::Key_PageDown);
    EXPECT_EQ(v.value(), 10 * v.singleStep());
    sendKey(Qt::Key_Down);
    EXPECT_EQ(v.value(), 11 * v.singleStep());
    sendKey(Qt::Key_End);
    EXPECT_EQ(v.value(), v.maximum());
    EXPECT_EQ(h.value(), h.maximum());
    sendKey(Qt::Key_Home);
    EXPECT_EQ(v.value(), 0);
    EXPECT_EQ(h.value(), 0);
    sendKey(Qt::Key_Right);
    EXPECT_EQ(h.value(), h.singleStep());
    sendKey(Qt::Key_A);
    EXPECT_EQ(h.value(), h.singleStep());

    // The wheel moves the same bar by a line, back when turned away from the user.
    std::vector<int> wheel;
    preview.OnMouseWheel = [&](TQmPreview&, int delta) { wheel.push_back(delta); };
    preview.OnMouseWheelDown = [&](TQmPreview&, int) { wheel.push_back(-1); };
    auto turn = [&](int delta) {
        QWheelEvent event(QPointF(50, 50), preview.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(preview.viewport(), &event); // where a turn over the sheet arrives
    };
    v.setValue(50);
    turn(-120);
    EXPECT_EQ(v.value(), 50 + v.singleStep());
    turn(120);
    EXPECT_EQ(v.value(), 50);
    EXPECT_EQ(wheel, (std::vector<int>{-120, -1, 120}));
}

TEST_F(Preview, MarginValuesText)
{
    EXPECT_EQ(preview.MarginValues(), "720,720,720,720,\"12632256,1,2,4\",\"12632256,1,2,4\"");

    preview.SetMarginValues("1134,567,1134,567");
    EXPECT_NEAR(preview.Margins().Left().GetValue(qmMillimeters), 20, 0.01);
    EXPECT_NEAR(preview.Margins().Top().GetValue(qmMillimeters), 10, 0.01);
    EXPECT_EQ(preview.Margins().Pen().Color(), QmColorSilver);

    preview.SetMarginValues("720,720,720,720,\"255,2,0,4\",\"0,1,1,4\"");
    EXPECT_EQ(preview.Margins().Bottom().GetAsTwips(), 720);
    EXPECT_EQ(preview.Margins().Pen().Color(), QmColorRed);
    EXPECT_EQ(preview.Margins().Pen().Width(), 2);
    EXPECT_EQ(preview.Margins().PrinterMarginPen().Style(), TQmPenStyle::Dash);

    // Fewer items: what is there is read, the rest kept.
    preview.SetMarginValues("1440,1440");
    EXPECT_EQ(preview.Margins().Left().AsInches(), 1);
    EXPECT_EQ(preview.Margins().Top().AsInches(), 1);
    EXPECT_EQ(preview.Margins().Right().AsInches(), 0.5L);
    preview.SetMarginValues("360,360,360,360,\"16711680,1,0,4\"");
    EXPECT_EQ(preview.Margins().Pen().Color(), 16711680);
    EXPECT_EQ(preview.Margins().PrinterMarginPen().Style(), TQmPenStyle::Dash);
}

TEST_F(Preview, NewPagesAskForTheirHeaderAndFooter)
{
    std::vector<std::string> events;
    TQmRect headerBand;
    preview.OnNewPage = [&](TQmPreview&) { events.push_back("new page"); };
    preview.OnDrawHeader = [&](TQmPreview&, TQmValueRect& rect, TQmCanvas& canvas) {
        events.push_back("header");
        headerBand = rect.AsQmRect();
        canvas.TextOut(headerBand.Left, headerBand.Top, "Nagłówek", qmInches);
    };
    preview.OnDrawFooter = [&](TQmPreview&, TQmValueRect&, TQmCanvas&) { events.push_back("footer"); };
    preview.Loaded();
    preview.NewPage();
    EXPECT_EQ(events, (std::vector<std::string>{"new page", "header", "footer", "new page", "header", "footer"}));
    EXPECT_EQ(headerBand.Top, 0.5L);
    EXPECT_EQ(preview.CurrentPageObject().Objects().Count(), 1);
}

TEST_F(Preview, TheSheetItsShadowAndMarginsAtZoom100)
{
    preview.resize(900, 1250);
    preview.SetZoom(100);
    preview.Margins().SetVisible(true);
    QApplication::processEvents();
    const QImage image = preview.grab().toImage();
    const QRect viewport = preview.viewport()->geometry();
    const TQmIntRect paper = preview.PaperImage().GetPaperRect();
    // The sheet is centred in the view.
    EXPECT_EQ(paper.Left, (viewport.width() - 60 - 794) / 2 + 30);
    EXPECT_EQ(RectWidth(paper), 794);
    EXPECT_EQ(RectHeight(paper), 1123);
    auto at = [&](int x, int y) { return image.pixel(viewport.left() + x, viewport.top() + y); };
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb silver = QmQtColor(QmColorSilver).rgb();
    const int middleY = (paper.Top + paper.Bottom) / 2;
    EXPECT_EQ(at(paper.Left - 1, middleY), silver);
    EXPECT_EQ(at(paper.Left, middleY), black); // the outline
    EXPECT_EQ(at(paper.Right - 1, middleY), black);
    EXPECT_EQ(at(paper.Left + 20, middleY), white);
    EXPECT_EQ(at(paper.Right, middleY), silver);
    for (int x = paper.Right + 1; x <= paper.Right + 3; ++x) EXPECT_EQ(at(x, middleY), black) << x;
    EXPECT_EQ(at(paper.Right + 4, middleY), silver);
    EXPECT_EQ(at(paper.Right + 2, paper.Top + 3), silver);
    EXPECT_EQ(at(paper.Right + 2, paper.Top + 4), black);
    EXPECT_EQ(at(paper.Left + 200, paper.Bottom + 3), black);
    // The margin frame, dotted, half an inch (48 pixels) inside the sheet.
    int dots = 0;
    for (int y = paper.Top + 100; y < paper.Top + 300; ++y) dots += at(paper.Left + 48, y) == silver;
    EXPECT_GT(dots, 50);
    EXPECT_LT(dots, 150);
    EXPECT_EQ(at(paper.Left + 47, paper.Top + 150), white);
    EXPECT_EQ(at(paper.Left + 49, paper.Top + 150), white);
}

TEST_F(Preview, SelectionFollowsTheObjectAndIsForgottenWhenItGoes)
{
    preview.resize(900, 1250);
    preview.SetZoom(100);
    TQmCanvas& canvas = preview.Canvas();
    canvas.Rectangle(50, 50, 100, 80);
    auto* rectangle = static_cast<TQmVisibleObject*>(canvas.LastObject());

    TQmVisibleObject* pressedOn = nullptr;
    preview.OnObjectMouseDown = [&](TQmPreview& sender, Qt::MouseButton, Qt::KeyboardModifiers, TQmValuePoint&,
                                    TQmVisibleObject& object) {
        pressedOn = &object;
        sender.SetSelectedObject(&object);
    };
    const QPoint inside = pixelOf(60, 60);
    mouse(QEvent::MouseButtonPress, inside, Qt::LeftButton);
    EXPECT_EQ(pressedOn, rectangle);
    EXPECT_EQ(preview.SelectedObject(), rectangle);
    EXPECT_TRUE(preview.Dragging());

    // The highlight: red, ten pixels out from the object at zoom 100.
    QApplication::processEvents();
    const QImage image = preview.PaperImage().grab().toImage();
    const QPoint corner = pixelOf(50, 50);
    EXPECT_EQ(image.pixel(corner.x() - 11, corner.y() + 20), qRgb(255, 0, 0));

    // Dragging moves it by the distance the mouse went.
    mouse(QEvent::MouseMove, pixelOf(70, 65), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, pixelOf(70, 65), Qt::LeftButton);
    EXPECT_FALSE(preview.Dragging());
    auto& moved = static_cast<TQmRectangleShape&>(*rectangle);
    EXPECT_NEAR(moved.GetCorner(qmX1, qmMillimeters), 60, 0.3);
    EXPECT_NEAR(moved.GetCorner(qmY1, qmMillimeters), 55, 0.3);
    EXPECT_NE(std::find(recorder.messages.begin(), recorder.messages.end(), QM_PAGECONTENT), recorder.messages.end());

    // Freeing the objects forgets them.
    mouse(QEvent::MouseButtonPress, pixelOf(70, 65), Qt::LeftButton);
    ASSERT_TRUE(preview.Dragging());
    preview.Clear();
    EXPECT_EQ(preview.SelectedObject(), nullptr);
    EXPECT_FALSE(preview.Dragging());
    mouse(QEvent::MouseButtonRelease, pixelOf(80, 80), Qt::LeftButton);

    preview.NewPage();
    canvas.Line(10, 10, 20, 10);
    preview.SetSelectedObject(static_cast<TQmVisibleObject*>(canvas.LastObject()));
    preview.DeleteCurrentPage();
    EXPECT_EQ(preview.SelectedObject(), nullptr);
}

TEST_F(Preview, NavigatorsAreToldWhenThePreviewGoes)
{
    Recorder second;
    {
        TQmPreview shortLived(std::make_unique<TQmImagePrintDevice>(100));
        shortLived.AttachNavigator(&second);
        shortLived.AttachNavigator(&second);
        shortLived.DetachNavigator(&recorder); // never attached: nothing happens
    }
    EXPECT_TRUE(second.destroyed);
}

} // namespace
