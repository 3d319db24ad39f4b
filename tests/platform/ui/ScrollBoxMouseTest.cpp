// The mouse on a scroll box: only its own background reports, in the coordinates of its visible
// area, and a drag begun there goes on reporting until the button is released.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollArea>

#include <string>
#include <vector>

namespace orvik::test {
namespace {

class ScrollBoxMouseTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form = Application->CreateForm<TForm>("Form1");
        box = new TScrollBox(form, "ScrollBox2");
        box->SetBounds(0, 0, 300, 200);
        panel = new TPanel(box, "Panel28");
        panel->SetBounds(100, 20, 100, 60);
        auto* last = new TPanel(box, "Panel95");
        last->SetBounds(0, 1000, 280, 40);
        form->Show();
        Application->ProcessMessages();
        box->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { Log("down", b, s, x, y); };
        box->OnMouseMove = [this](TShiftState s, int x, int y) { Log("move", mbLeft, s, x, y); };
        box->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { Log("up", b, s, x, y); };
    }

    void TearDown() override
    {
        SetScreenCursor(crDefault);
        UiTest::TearDown();
    }

    QWidget* Content() const { return static_cast<QScrollArea*>(box->Widget())->widget(); }

    // Sends a mouse event to a widget as the window system delivers it, passing it up to the
    // parents while no widget takes it.
    static void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    void Log(const char* what, TMouseButton b, TShiftState s, int x, int y)
    {
        std::string line = std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
        if (std::string(what) != "move") line += b == mbLeft ? " L" : b == mbRight ? " R" : " M";
        line += " [" + std::to_string(s) + "]";
        events.push_back(line);
    }

    TForm* form = nullptr;
    TScrollBox* box = nullptr;
    TPanel* panel = nullptr;
    std::vector<std::string> events;
};

TEST_F(ScrollBoxMouseTest, ADragOnTheBackgroundReportsInVisibleCoordinatesUntilRelease)
{
    box->SetVertScrollPosition(100);
    ASSERT_EQ(box->VertScrollPosition(), 100);
    // On the content the point 10,150 is 50 below the visible top.
    Send(Content(), QEvent::MouseButtonPress, {10, 150}, Qt::LeftButton, Qt::LeftButton);
    Send(Content(), QEvent::MouseMove, {10, 195}, Qt::NoButton, Qt::LeftButton);
    // The pointer passes over a panel while the drag goes on.
    Send(Content(), QEvent::MouseMove, {150, 140}, Qt::NoButton, Qt::LeftButton);
    Send(Content(), QEvent::MouseButtonRelease, {150, 140}, Qt::LeftButton, Qt::NoButton);
    Send(Content(), QEvent::MouseMove, {10, 160}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(events, (std::vector<std::string>{"down 10,50 L [1]", "move 10,95 [1]", "move 150,40 [1]",
                                                "up 150,40 L [0]"}));
}

TEST_F(ScrollBoxMouseTest, APressOnAControlOfTheBoxIsNotTheBoxs)
{
    // A panel takes no press itself: the press passes up through the box's content unreported,
    // and so do the moves and the release of that drag.
    Send(panel->Widget(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Send(panel->Widget(), QEvent::MouseMove, {5, 40}, Qt::NoButton, Qt::LeftButton);
    Send(panel->Widget(), QEvent::MouseButtonRelease, {5, 40}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(events.empty());
    Send(Content(), QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    Send(Content(), QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(events, (std::vector<std::string>{"down 5,5 R [2]", "up 5,5 R [0]"}));
}

// A field below the visible part comes into view when it takes the focus, as after a refused
// value whose validator puts the focus on it.
TEST_F(ScrollBoxMouseTest, AFieldThatTakesTheFocusComesIntoView)
{
    auto* edit = new TEdit(box, "Edit277");
    edit->SetBounds(10, 900, 100, 20);
    Application->ProcessMessages();
    EXPECT_EQ(box->VertScrollPosition(), 0);
    edit->SetFocus();
    Application->ProcessMessages();
    EXPECT_GT(box->VertScrollPosition(), 900 + 20 - 200);
    EXPECT_LE(box->VertScrollPosition(), 900);
}

TEST_F(ScrollBoxMouseTest, TheScreenCursorIsOneShapeUntilSetBack)
{
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    SetScreenCursor(crSizeNS);
    SetScreenCursor(crSizeNS);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeVerCursor);
    SetScreenCursor(crDefault);
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace orvik::test
