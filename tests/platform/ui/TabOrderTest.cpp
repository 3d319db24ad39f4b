// The Tab key goes round a window's controls in the order given, whichever page the user opened
// first, and the window gives the first focus where its order begins.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

// The stops of the window below: the page control's tabs, the field on each of its three pages,
// the window's own field and its button.
enum Stop { Tabs, Page1, Page2, Page3, Field, Button };

class ThreePageForm : public TForm {
public:
    ThreePageForm() : TForm("Form1")
    {
        Pages = new TPageControl(this, "PageControl1");
        Pages->SetBounds(0, 0, 300, 150);
        for (int i = 0; i < 3; ++i) {
            auto* page = new TTabSheet(Pages, "TabSheet" + std::to_string(i + 1));
            OnPage[i] = new TEdit(page, "Edit" + std::to_string(i + 1));
        }
        OwnField = new TEdit(this, "Edit4");
        OwnField->SetTop(160);
        OwnButton = new TButton(this, "Button1");
        OwnButton->SetTop(190);
    }

    TWinControl* Control(Stop stop) const
    {
        switch (stop) {
        case Page1:
        case Page2:
        case Page3: return OnPage[stop - Page1];
        case Field: return OwnField;
        case Button: return OwnButton;
        default: return Pages;
        }
    }

    QWidget* StopWidget(Stop stop) const
    {
        QWidget* widget = Control(stop)->Widget();
        return stop == Tabs && widget ? widget->findChild<QTabBar*>() : widget;
    }

    // The stops the user can reach now, in the order given.
    std::vector<Stop> Reachable(const std::vector<Stop>& order) const
    {
        std::vector<Stop> reachable;
        for (Stop stop : order) {
            if (stop == Field || stop == Button) reachable.push_back(stop);
            else if (Pages->Visible() && (stop == Tabs || Pages->ActivePageIndex() == stop - Page1)) reachable.push_back(stop);
        }
        return reachable;
    }

    TPageControl* Pages;
    TEdit* OnPage[3];
    TEdit* OwnField;
    TButton* OwnButton;
};

struct LatePages {
    const char* name;
    // The controls handed to SetTabOrder; the page control's tabs keep the place they were made in.
    std::vector<Stop> order;
    // The page the window opens on; -1: the page control is hidden then.
    int openedOn;
    // The pages turned to afterwards, one by one; the first of them shows a hidden page control.
    std::vector<int> turnedTo;
    // The Tab key's round from where the window's order begins.
    std::vector<Stop> round;
};

void PrintTo(const LatePages& c, std::ostream* os) { *os << c.name; }

const std::vector<LatePages> Cases()
{
    return {
        {"LastPageFirst", {Page3, Page1, Page2, Field, Button}, 0, {1, 2}, {Tabs, Page3, Page1, Page2, Field, Button}},
        {"LastPageInTheMiddle", {Page1, Page3, Page2, Field, Button}, 0, {1, 2}, {Tabs, Page1, Page3, Page2, Field, Button}},
        {"LastPageLast", {Field, Page1, Page2, Button, Page3}, 0, {1, 2}, {Tabs, Field, Page1, Page2, Button, Page3}},
        {"EarlierPagesLate", {Page1, Page2, Page3, Field, Button}, 2, {0, 1}, {Tabs, Page1, Page2, Page3, Field, Button}},
        // The tabs, made last of all, come before every widget made so far.
        {"PagesShownLate", {Page1, Page2, Page3, Field, Button}, -1, {0, 2, 1}, {Tabs, Page1, Page2, Page3, Field, Button}},
    };
}

class TabOrderTest : public UiTest, public ::testing::WithParamInterface<LatePages> {
protected:
    // Goes round the reachable stops with Tab from the first, then back with Shift+Tab.
    static void GoRound(const ThreePageForm& form, const std::vector<Stop>& round)
    {
        const std::vector<Stop> reachable = form.Reachable(round);
        form.StopWidget(reachable.front())->setFocus(Qt::TabFocusReason);
        Application->ProcessMessages();
        std::vector<QWidget*> expected;
        for (Stop stop : reachable) expected.push_back(form.StopWidget(stop));
        expected.push_back(expected.front());
        std::vector<QWidget*> forward = {QApplication::focusWidget()};
        for (std::size_t i = 0; i < reachable.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(forward, expected);
        std::vector<QWidget*> back = {QApplication::focusWidget()};
        for (std::size_t i = 0; i < reachable.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            back.push_back(QApplication::focusWidget());
        }
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(back, expected);
    }

    // Opens the window with nothing focused yet: it gives the focus to the first stop it shows.
    static void ExpectFirstFocusOnOpening(const ThreePageForm& form, const std::vector<Stop>& round)
    {
        EXPECT_EQ(QApplication::focusWidget(), form.StopWidget(form.Reachable(round).front()));
    }
};

TEST_P(TabOrderTest, TheTabKeyGoesRoundInTheOrderGivenWhicheverPageIsMadeLast)
{
    const LatePages& c = GetParam();
    auto* form = Application->CreateForm<ThreePageForm>();
    std::vector<TWinControl*> order;
    for (Stop stop : c.order) order.push_back(form->Control(stop));
    SetTabOrder(order);
    if (c.openedOn < 0) form->Pages->SetVisible(false);
    else form->Pages->SetActivePageIndex(c.openedOn);
    form->Show();
    Application->ProcessMessages();
    {
        SCOPED_TRACE("opened");
        ExpectFirstFocusOnOpening(*form, c.round);
    }

    for (int page : c.turnedTo) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        form->Pages->SetVisible(true);
        form->Pages->SetActivePageIndex(page);
        Application->ProcessMessages();
        GoRound(*form, c.round);
    }

    // Every page made now: opened again with nothing focused, after another window, the window
    // starts where its order does.
    form->SetActiveControl(nullptr);
    form->Hide();
    auto* other = Application->CreateForm<TForm>("Form2");
    other->Show();
    Application->ProcessMessages();
    other->Hide();
    form->Show();
    Application->ProcessMessages();
    ExpectFirstFocusOnOpening(*form, c.round);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, TabOrderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LatePages>& info) { return std::string(info.param.name); });

class TabOrderStartTest : public UiTest {};

// An order that puts the first field last changes the Tab key's round, not the stop the window
// opens on.
TEST_F(TabOrderStartTest, TheWindowOpensOnTheFirstFieldMadeWhateverTheOrder)
{
    auto* form = Application->CreateForm<TForm>("Form2");
    std::vector<TWinControl*> fields;
    for (int i = 0; i < 3; ++i) {
        fields.push_back(new TEdit(form, "Edit" + std::to_string(i + 1)));
        fields.back()->SetTop(30 * i);
    }
    SetTabOrder({fields[2], fields[0], fields[1]});
    form->Show();
    Application->ProcessMessages();
    EXPECT_EQ(QApplication::focusWidget(), fields[0]->Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fields[1]->Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fields[2]->Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fields[0]->Widget());
}

} // namespace
} // namespace orvik::test
