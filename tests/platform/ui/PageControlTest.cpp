// Page controls: the tab shown and the page active are separate, and page indexes count hidden
// tabs.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QApplication>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvik::test {
namespace {

class TabsForm : public TForm {
public:
    TabsForm() : TForm("Form1")
    {
        PageControl1 = new TPageControl(this, "PageControl1");
        const char* captions[] = {"Dane formalne", "Dane do obliczeń", "Obliczenie E", "Obliczenie Q", "Optymalizacja przegród"};
        for (int i = 0; i < 5; ++i) {
            Tab[i] = new TTabSheet(PageControl1, "TabSheet" + std::to_string(i));
            Tab[i]->SetCaption(captions[i]);
        }
        Tab[2]->SetTabVisible(false);
        Tab[3]->SetTabVisible(false);
        Tab[4]->SetTabVisible(false);
        // Pages within a page: the kind pages of the optimisation tab.
        PageControl2 = new TPageControl(Tab[4], "PageControl2");
        Inner[0] = new TTabSheet(PageControl2, "TabSheet5");
        Inner[1] = new TTabSheet(PageControl2, "TabSheet6");
        Edit1 = new TEdit(Inner[1], "Edit1");
    }
    TPageControl* PageControl1;
    TTabSheet* Tab[5];
    TPageControl* PageControl2;
    TTabSheet* Inner[2];
    TEdit* Edit1;

    QTabBar* Bar() { return PageControl1->EnsureWidget()->findChild<QTabBar*>(); }
};

class PageControlTest : public UiTest {};

TEST_F(PageControlTest, AHiddenTabKeepsTheIndexNumbering)
{
    auto* form = Application->CreateForm<TabsForm>();
    EXPECT_EQ(form->PageControl1->PageCount(), 5);
    EXPECT_EQ(form->Bar()->count(), 2);
    EXPECT_EQ(form->Tab[4]->PageIndex(), 4);
    form->Tab[3]->SetTabVisible(true);
    EXPECT_EQ(form->Bar()->count(), 3);
    EXPECT_EQ(form->Bar()->tabText(2).toStdString(), "Obliczenie Q");
    form->PageControl1->SetActivePageIndex(3);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->Tab[3]);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 3);
    EXPECT_EQ(form->PageControl1->Pages(3), form->Tab[3]);
}

TEST_F(PageControlTest, APageWithAHiddenTabCanBeActiveAndShowsItsControls)
{
    auto* form = Application->CreateForm<TabsForm>();
    form->Show();
    form->PageControl1->SetActivePage(form->Tab[4]);
    form->PageControl2->SetActivePage(form->Inner[1]);
    EXPECT_FALSE(form->Tab[4]->TabVisible());
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 4);
    EXPECT_TRUE(form->Edit1->Showing());
    EXPECT_TRUE(form->Tab[4]->Widget()->isVisible());
    // Nested pages: the inner page shows only while the outer one is active.
    form->PageControl1->SetActivePageIndex(0);
    EXPECT_FALSE(form->Edit1->Showing());
    EXPECT_EQ(form->PageControl2->ActivePage(), form->Inner[1]);
}

TEST_F(PageControlTest, HidingTheActiveTabActivatesTheTabTakingItsPlace)
{
    auto* form = Application->CreateForm<TabsForm>();
    form->Tab[3]->SetTabVisible(true);
    form->PageControl1->SetActivePageIndex(1);
    form->Tab[1]->SetTabVisible(false);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 3);
    form->Tab[3]->SetTabVisible(false);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 0);
    form->Tab[0]->SetTabVisible(false);
    EXPECT_EQ(form->PageControl1->ActivePage(), nullptr);
    // With no page active, the first tab shown again brings its page.
    form->Tab[2]->SetTabVisible(true);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 2);
}

// The bar is kept up to date tab by tab: whatever order tabs are hidden, shown and renamed in, it
// shows the visible pages' captions in page order with the active page's tab chosen.
TEST_F(PageControlTest, TheBarFollowsEveryChangeOfTheTabsShownAndTheirCaptions)
{
    auto* form = Application->CreateForm<TabsForm>();
    TPageControl* strony = form->PageControl1;
    const auto zgodny = [&] {
        std::vector<std::string> oczekiwane;
        int biezacy = -1;
        for (int i = 0; i < strony->PageCount(); ++i)
            if (strony->Pages(i)->TabVisible()) {
                if (strony->Pages(i) == strony->ActivePage()) biezacy = static_cast<int>(oczekiwane.size());
                oczekiwane.push_back(strony->Pages(i)->Caption());
            }
        if (biezacy < 0 && !oczekiwane.empty()) biezacy = 0;
        std::vector<std::string> napisy;
        for (int i = 0; i < form->Bar()->count(); ++i) napisy.push_back(form->Bar()->tabText(i).toStdString());
        EXPECT_EQ(napisy, oczekiwane);
        EXPECT_EQ(form->Bar()->currentIndex(), biezacy);
    };
    const std::vector<std::function<void()>> kroki = {
        [&] { form->Tab[3]->SetTabVisible(true); },
        [&] { form->Tab[2]->SetTabVisible(true); },
        [&] { form->Tab[0]->SetTabVisible(false); },
        [&] { strony->SetActivePageIndex(3); },
        [&] { form->Tab[3]->SetCaption("Nowa nazwa"); },
        [&] { form->Tab[4]->SetTabVisible(true); },
        [&] { form->Tab[1]->SetTabVisible(false); },
        [&] { form->Tab[0]->SetTabVisible(true); },
        [&] { strony->SetActivePage(form->Tab[1]); }, // its tab is hidden
        [&] { form->Tab[2]->SetCaption(""); },
        [&] { new TTabSheet(strony, "TabSheet9"); },
        [&] { for (int i = 0; i < 5; ++i) form->Tab[i]->SetTabVisible(false); },
        [&] { form->Tab[4]->SetTabVisible(true); },
    };
    zgodny();
    for (std::size_t i = 0; i < kroki.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        kroki[i]();
        zgodny();
    }
}

TEST_F(PageControlTest, TheUserChoosesPagesByTheirTabs)
{
    auto* form = Application->CreateForm<TabsForm>();
    form->Show();
    form->PageControl1->UserSelectPage(form->Tab[1]);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 1);
    form->PageControl1->UserSelectPage(form->Tab[2]);  // its tab is hidden
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 1);
    emit form->Bar()->tabBarClicked(0);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 0);
}

TEST_F(PageControlTest, LeavingThePageWithTheFocusRunsTheExitHandler)
{
    auto* form = Application->CreateForm<TabsForm>();
    int exits = 0;
    form->Edit1->OnExit = [&] { ++exits; };
    form->PageControl1->SetActivePage(form->Tab[4]);
    form->PageControl2->SetActivePage(form->Inner[1]);
    form->Show();
    form->Edit1->SetFocus();
    EXPECT_TRUE(form->Edit1->Focused());
    form->PageControl1->SetActivePageIndex(0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

// A modal window that hides every page and shows some again as it activates: while its handler
// runs the pages answer at once, and the screen shows the outcome when the handler is done.
TEST_F(PageControlTest, PagesTurnedAsAModalWindowActivatesShowTheOutcome)
{
    auto* form = Application->CreateForm<TabsForm>();
    std::vector<std::string> seen;
    form->OnActivate = [&] {
        for (int i = 0; i < 5; ++i) {
            form->PageControl1->SetActivePage(form->Tab[i]);
            form->Tab[i]->SetTabVisible(false);
        }
        for (TTabSheet* inner : form->Inner) inner->SetTabVisible(false);
        seen.push_back(form->PageControl2->ActivePage() ? "inner active" : "no inner page");
        form->Tab[3]->SetTabVisible(true);
        form->Tab[4]->SetTabVisible(true);
        form->Inner[1]->SetTabVisible(true);
        form->Tab[3]->SetCaption("Q");
        seen.push_back(form->PageControl1->ActivePage()->Name());
        seen.push_back(form->Edit1->Showing() ? "Edit1 showing" : "Edit1 hidden");
    };
    Application->SetModalPump([&](TForm& modal) {
        ASSERT_EQ(form->Bar()->count(), 2);
        EXPECT_EQ(form->Bar()->tabText(0).toStdString(), "Q");
        EXPECT_EQ(form->Bar()->currentIndex(), 1);
        EXPECT_TRUE(form->Tab[4]->EnsureWidget()->isVisible());
        EXPECT_TRUE(form->Inner[1]->EnsureWidget()->isVisible());
        for (int i : {0, 1, 2, 3}) EXPECT_FALSE(form->Tab[i]->EnsureWidget()->isVisible()) << i;
        modal.Close();
    });
    form->ShowModal();
    Application->SetModalPump({});
    EXPECT_EQ(seen, (std::vector<std::string>{"no inner page", "TabSheet4", "Edit1 showing"}));
    // Turns of the pages come to the screen at once again after the handler.
    form->Show();
    form->PageControl1->SetActivePage(form->Tab[3]);
    EXPECT_TRUE(form->Tab[3]->EnsureWidget()->isVisible());
    EXPECT_FALSE(form->Tab[4]->EnsureWidget()->isVisible());
    EXPECT_EQ(form->Bar()->currentIndex(), 0);
}

class TurnedPagesTest : public PageControlTest {
protected:
    static TabsForm* Shown() { return Pokazana<TabsForm>(); }
    static bool OnScreen(const TTabSheet* page) { return page->HasWidget() && page->Widget()->isVisible(); }
};

// The focus and the scroll position set or read as a page is turned to: on a page not built yet,
// and in a box whose contents grew or shrank while its page was away, so that only the box shown
// knows how far it scrolls.
TEST_F(TurnedPagesTest, FocusAndScrollPositionOnAPageTurnedTo)
{
    struct Steps {
        TabsForm* form;
        TScrollBox* box;
        TEdit* low;
        int read = -1;
    };
    struct Case {
        const char* what;
        std::function<void(Steps&)> away; // while the box's page is not shown
        std::function<void(Steps&)> turned;
        const char* outcome;
    };
    const auto grow = [](Steps& s) { s.low->SetTop(2000); };
    const std::vector<Case> cases = {
        {"the position set", grow, [](Steps& s) { s.box->SetVertScrollPosition(1500); },
         "Qt focus PageControl1, Focused PageControl1, scrolled 1500, shown TabSheet1"},
        {"the focus into the box", grow, [](Steps& s) { s.low->SetFocus(); },
         "Qt focus Edit2, Focused Edit2, scrolled 1925, shown TabSheet1"},
        {"the position read", [](Steps& s) { s.low->SetTop(10); },
         [](Steps& s) { s.read = s.box->VertScrollPosition(); },
         "Qt focus PageControl1, Focused PageControl1, scrolled 0, shown TabSheet1, read 0"},
        {"the focus on a page not built yet", [](Steps& /*s*/) {},
         [](Steps& s) {
             s.form->PageControl1->SetActivePage(s.form->Tab[4]);
             s.form->PageControl2->SetActivePage(s.form->Inner[1]);
             s.form->Edit1->SetFocus();
         },
         "Qt focus Edit1, Focused Edit1, scrolled 1000, shown TabSheet4 TabSheet6"},
    };
    const auto outcome = [&](const Case& c) {
        TabsForm* form = Shown();
        Steps s{form, new TScrollBox(form->Tab[1], "ScrollBox1"), nullptr};
        s.box->SetBounds(0, 0, 200, 100);
        s.low = new TEdit(s.box, "Edit2");
        s.low->SetTop(1500);
        form->PageControl1->SetActivePage(form->Tab[1]);
        s.box->SetVertScrollPosition(1000);
        form->PageControl1->SetActivePage(form->Tab[0]);
        c.away(s);
        form->PageControl1->SetActivePage(form->Tab[1]);
        c.turned(s);
        const auto name = [](const TControl* control) { return control ? control->Name() : std::string("none"); };
        const TWinControl* active = form->ActiveControl();
        std::string result = "Qt focus " + name(TControl::OfWidget(QApplication::focusWidget())) + ", Focused "
                             + name(active && active->Focused() ? active : nullptr) + ", scrolled "
                             + std::to_string(s.box->VertScrollPosition()) + ", shown";
        for (const TTabSheet* page : {form->Tab[0], form->Tab[1], form->Tab[4], form->Inner[0], form->Inner[1]})
            if (OnScreen(page)) result += " " + page->Name();
        if (s.read >= 0) result += ", read " + std::to_string(s.read);
        Application->DestroyForms();
        return result;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outcome(c), c.outcome);
    }
}

} // namespace
} // namespace orvik::test

namespace orvik::test {
namespace {

// Builds controls on a form not shown yet and hands back those that fill their container: a
// page, or a control aligned to the whole client area.
struct FillingCase {
    const char* what;
    std::function<std::vector<TControl*>(TForm&)> build;
};

std::vector<FillingCase> FillingCases()
{
    // A page control at 0,0 on the form, 400x300, two pages, a panel filling the first.
    auto pages = [](TWinControl& parent) {
        auto* pc = new TPageControl(&parent, "PageControl1");
        pc->SetBounds(0, 0, 400, 300);
        auto* first = new TTabSheet(pc, "TabSheet1");
        first->SetCaption("Dane do obliczeń");
        new TTabSheet(pc, "TabSheet2");
        auto* panel = new TPanel(first, "Panel1");
        panel->SetAlign(alClient);
        return std::pair(pc, std::vector<TControl*>{first, panel});
    };
    return {
        {"the application's font, tabs on top", [pages](TForm& form) { return pages(form).second; }},
        {"a larger bold font of its own",
         [pages](TForm& form) {
             auto [pc, filling] = pages(form);
             pc->Font().SetSize(14);
             pc->Font().SetBold(true);
             return filling;
         }},
        {"another family, tabs below",
         [pages](TForm& form) {
             auto [pc, filling] = pages(form);
             pc->Font().SetName("DejaVu Serif");
             pc->Font().SetSize(9);
             pc->SetTabPosition(tpBottom);
             return filling;
         }},
        {"no tab shown: no bar",
         [pages](TForm& form) {
             auto [pc, filling] = pages(form);
             pc->Pages(0)->SetTabVisible(false);
             pc->Pages(1)->SetTabVisible(false);
             pc->SetActivePageIndex(0);
             return filling;
         }},
        {"lower than its tab bar",
         [pages](TForm& form) {
             auto [pc, filling] = pages(form);
             pc->SetHeight(10);
             return filling;
         }},
        {"a font set on its container after it was made",
         [pages](TForm& form) {
             auto* panel = new TPanel(&form, "Panel2");
             panel->SetAlign(alClient);
             auto [pc, filling] = pages(*panel);
             pc->SetAlign(alClient);
             panel->Font().SetSize(16);
             filling.push_back(pc);
             return filling;
         }},
        {"pages in a page, the form resized after",
         [pages](TForm& form) {
             auto [outer, filling] = pages(form);
             outer->SetAlign(alClient);
             auto* inner = new TPageControl(outer->Pages(0), "PageControl2");
             inner->SetAlign(alClient);
             auto* page = new TTabSheet(inner, "TabSheet3");
             auto* bar = new TStatusBar(page, "StatusBar1");
             auto* left = new TPanel(page, "Panel3");
             left->SetAlign(alLeft);
             left->SetWidth(120);
             auto* list = new TListBox(left, "ListBox1");
             list->SetAlign(alClient);
             form.SetClientSize(500, 350);
             filling.insert(filling.end(), {inner, page, bar, left, list});
             return filling;
         }},
    };
}

// What fills a container not shown yet has the place it will have shown, which is where Qt lays
// out the page area, the panel's frame and the aligned controls.
TEST_F(PageControlTest, PagesAndWhatFillsThemHaveTheirSizeBeforeTheyAreShown)
{
    for (const FillingCase& c : FillingCases()) {
        SCOPED_TRACE(c.what);
        auto* form = Application->CreateForm<TForm>("Form1");
        const std::vector<TControl*> filling = c.build(*form);
        std::vector<std::string> before;
        for (const TControl* control : filling) {
            EXPECT_FALSE(control->HasWidget()) << control->Name();
            before.push_back(Miejsce(*control));
        }

        form->Show();
        Application->ProcessMessages();
        for (std::size_t i = 0; i < filling.size(); ++i) {
            SCOPED_TRACE(filling[i]->Name());
            const QWidget* shown = filling[i]->Widget();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(Miejsce(shown->geometry()), before[i]);
            if (filling[i]->Align() == alClient || dynamic_cast<const TTabSheet*>(filling[i])) {
                EXPECT_EQ(Miejsce(shown->geometry()), Miejsce(shown->parentWidget()->contentsRect()));
            }
        }
        form->Close();
    }
}

} // namespace
} // namespace orvik::test
