// Check list boxes, scroll boxes and progress bars: what code sets runs nothing, what the user
// does runs the handler.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"
#include "platform/ui/EventHook.h"
#include "platform/ui/UiErrors.h"

#include <QEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

class ListsTest : public UiTest {};

// What the Qt list shows, row by row: the text, and for a check list the tick and whether it is
// enabled; the chosen row last.
std::string Shown(const QListWidget& list)
{
    std::string rows;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* item = list.item(i);
        rows += item->text().toStdString();
        if (item->flags() & Qt::ItemIsUserCheckable)
            rows += std::string(item->checkState() == Qt::Checked ? "+" : "-") + (item->flags() & Qt::ItemIsEnabled ? "" : "!");
        rows += ";";
    }
    return rows + "@" + std::to_string(list.currentRow());
}

std::string Expected(const TCheckListBox& ticks)
{
    std::string rows;
    for (int i = 0; i < ticks.Items().Count(); ++i)
        rows += ticks.Items()[i] + (ticks.Checked(i) ? "+" : "-") + (ticks.ItemEnabled(i) ? "" : "!") + ";";
    return rows + "@" + std::to_string(ticks.ItemIndex());
}

// Whether the window is on screen or not, the rows follow every change of the items one by one.
TEST_F(ListsTest, ACheckListShowsEveryChangeOfItsItemsTicksAndChoice)
{
    const std::vector<std::pair<const char*, std::function<void(TCheckListBox&)>>> steps{
        {"add", [](TCheckListBox& l) { l.Items().Add("Dane ogólne"); }},
        {"add ticked", [](TCheckListBox& l) { l.SetChecked(l.Items().Add("Przegrody"), true); }},
        {"insert first", [](TCheckListBox& l) { l.Items().Insert(0, "Strona tytułowa"); }},
        {"disable", [](TCheckListBox& l) { l.SetItemEnabled(1, false); }},
        {"choose", [](TCheckListBox& l) { l.SetItemIndex(2); }},
        {"insert before chosen", [](TCheckListBox& l) { l.Items().Insert(1, "Wizytówka"); }},
        {"rename", [](TCheckListBox& l) { l.Items().SetStrings(0, "Tytuł"); }},
        {"delete before chosen", [](TCheckListBox& l) { l.Items().Delete(0); }},
        {"delete chosen", [](TCheckListBox& l) { l.Items().Delete(2); }},
        {"add after", [](TCheckListBox& l) { l.Items().Add("Ocena"); }},
        {"sort", [](TCheckListBox& l) { l.SetSorted(true); }},
        {"add sorted", [](TCheckListBox& l) { l.Items().Add("Koszty"); }},
        {"clear", [](TCheckListBox& l) { l.Items().Clear(); }},
        {"add again", [](TCheckListBox& l) { l.Items().Add("Porównanie"); }},
    };
    for (const bool onScreen : {false, true}) {
        auto* form = Application->CreateForm<TForm>(onScreen ? "Form30" : "Form33");
        auto* sections = new TCheckListBox(form, "CheckLB");
        if (onScreen) form->Show();
        const auto* qt = static_cast<const QListWidget*>(sections->EnsureWidget());
        for (const auto& [what, step] : steps) {
            step(*sections);
            EXPECT_EQ(Shown(*qt), Expected(*sections)) << what << (onScreen ? " on screen" : "");
        }
    }
}

// A list on screen keeps its rows scrolled as they were when nothing is chosen, and brings the
// chosen row into view when the items change.
TEST_F(ListsTest, AListOnScreenKeepsItsScrollOrShowsItsChoiceAsItemsChange)
{
    auto* form = Application->CreateForm<TForm>("Form41");
    auto* list = new TListBox(form, "ListBoxPrzegrody");
    for (int i = 0; i < 50; ++i) list->Items().Add("przegroda " + std::to_string(i));
    form->Show();
    Application->ProcessMessages();
    auto* qt = static_cast<QListWidget*>(list->Widget());
    qt->verticalScrollBar()->setValue(20);
    list->Items().Add("przegroda 50");
    Application->ProcessMessages();
    EXPECT_EQ(qt->verticalScrollBar()->value(), 20);

    list->SetItemIndex(45);
    qt->verticalScrollBar()->setValue(0);
    list->Items().Insert(0, "przegroda nowa");
    Application->ProcessMessages();
    EXPECT_EQ(qt->currentRow(), 46);
    const QRect chosen = qt->visualItemRect(qt->item(46));
    EXPECT_GE(chosen.top(), 0);
    EXPECT_LE(chosen.bottom(), qt->viewport()->height());
}

TEST_F(ListsTest, TicksOfACheckListFollowTheirItemsAndOnlyTheUserRunsTheHandler)
{
    auto* form = Application->CreateForm<TForm>("Form30");
    auto* sections = new TCheckListBox(form, "CheckLB");
    int clicks = 0;
    sections->OnClickCheck = [&] { ++clicks; };
    sections->Items().Assign({"Strona tytułowa", "Dane ogólne", "Przegrody"});
    sections->SetChecked(2, true);
    EXPECT_EQ(clicks, 0);
    sections->Items().Insert(0, "Wizytówka");
    sections->Items().Delete(1);
    EXPECT_FALSE(sections->Checked(0));
    EXPECT_TRUE(sections->Checked(2));
    EXPECT_THROW(sections->Checked(3), EListError);
    form->Show();
    sections->UserToggle(1);
    EXPECT_TRUE(sections->Checked(1));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListsTest, ADisabledCheckListItemCannotBeTickedOrClearedByTheUser)
{
    auto* form = Application->CreateForm<TForm>("Form30");
    auto* sections = new TCheckListBox(form, "CheckLB");
    int clicks = 0;
    sections->OnClickCheck = [&] { ++clicks; };
    sections->Items().Assign({"Strona tytułowa", "Dane o budynku", "Przegrody"});
    EXPECT_TRUE(sections->ItemEnabled(2));
    sections->SetItemEnabled(2, false);
    sections->SetChecked(1, true);
    sections->SetItemEnabled(1, false);
    form->Show();
    sections->UserToggle(2);
    sections->UserToggle(1);
    EXPECT_FALSE(sections->Checked(2));
    EXPECT_TRUE(sections->Checked(1));
    EXPECT_EQ(clicks, 0);
    sections->SetItemEnabled(2, true);
    sections->UserToggle(2);
    EXPECT_TRUE(sections->Checked(2));
    EXPECT_EQ(clicks, 1);
    sections->Items().Delete(0);
    EXPECT_FALSE(sections->ItemEnabled(0));
    EXPECT_THROW(sections->ItemEnabled(2), EListError);
}

TEST_F(ListsTest, AListBoxRunsItsClickOnlyForTheUsersChoice)
{
    auto* form = Application->CreateForm<TForm>("Form41");
    auto* list = new TListBox(form, "ListBoxPrzegrody");
    int clicks = 0;
    list->OnClick = [&] { ++clicks; };
    list->Items().Assign({"ściana A", "ściana B"});
    list->SetItemIndex(1);
    list->SetItemIndex(5);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    form->Show();
    list->UserChoose(0);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListsTest, AScrollBoxScrollsAsFarAsItsChildrenReach)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* box = new TScrollBox(form, "ScrollBox2");
    box->SetBounds(0, 0, 300, 200);
    auto* last = new TPanel(box, "Panel1");
    last->SetBounds(0, 1000, 280, 40);
    form->Show();
    Application->ProcessMessages();
    box->SetVertScrollPosition(600);
    EXPECT_EQ(box->VertScrollPosition(), 600);
    box->SetVertScrollPosition(5000);
    EXPECT_LE(box->VertScrollPosition(), 1040);
    EXPECT_GT(box->VertScrollPosition(), 800);
}

TEST_F(ListsTest, AProgressBarStepsWithinItsRange)
{
    auto* form = Application->CreateForm<TForm>("Form9");
    auto* bar = new TProgressBar(form, "ProgressBar1");
    bar->SetMax(42);
    bar->SetStep(1);
    for (int i = 0; i < 38; ++i) bar->StepIt();
    EXPECT_EQ(bar->Position(), 38);
    bar->SetStep(10);
    bar->StepIt();
    EXPECT_EQ(bar->Position(), 42);
}

// A bar stepped in a busy loop (the splash while the windows are made) paints at once at most once
// a frame of the screen (16 ms), not at every step, and the events that follow paint the position
// it stopped at. The bar's clock is moved by hand: each step comes at its own time after the showing.
TEST_F(ListsTest, ABarSteppedInABusyLoopPaintsAtOnceAtMostOnceAFrame)
{
    using std::chrono::milliseconds;
    struct Case {
        const char* what;
        std::vector<int> stepsAtMs;
        int paintedAtOnce;
    };
    const auto every = [](int count, int gapMs, int fromMs) {
        std::vector<int> times;
        for (int i = 0; i < count; ++i) times.push_back(fromMs + i * gapMs);
        return times;
    };
    const Case cases[] = {
        {"a hundred steps within the frame of the showing", every(100, 0, 0), 0},
        {"the last step just inside that frame, the next just past it", {15, 16}, 1},
        {"a step every millisecond", every(100, 1, 0), 6},
        {"a step every frame", every(10, 16, 16), 10},
        {"steps slower than frames", every(5, 40, 40), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clock = std::chrono::steady_clock::now();
        auto* form = Application->CreateForm<TForm>("Form9");
        auto* bar = new TProgressBar(form, "ProgressBar1");
        bar->SetFrameClock([&clock] { return clock; });
        bar->SetBounds(0, 0, 650, 18);
        bar->SetMax(static_cast<int>(c.stepsAtMs.size()));
        bar->SetStep(1);
        form->Show();
        Application->ProcessMessages();
        auto* qtBar = static_cast<QProgressBar*>(bar->Widget());
        int paints = 0;
        int paintedValue = -1;
        EventHook::Install(qtBar, [&](QEvent* event) {
            if (event->type() == QEvent::Paint) {
                ++paints;
                paintedValue = qtBar->value();
            }
            return false;
        });
        const auto shown = clock;
        for (const int ms : c.stepsAtMs) {
            clock = shown + milliseconds(ms);
            bar->StepIt();
        }
        EXPECT_EQ(paints, c.paintedAtOnce);
        Application->ProcessMessages();
        EXPECT_EQ(paintedValue, bar->Max());
        Application->DestroyForms();
    }
}

} // namespace
} // namespace orvik::test
