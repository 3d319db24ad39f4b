// Controls on a page or window not shown yet have no Qt widgets: what code writes into them is
// kept and shown once the page is, their handlers run as they would with the widgets, and the Tab
// key goes through the widgets made late as it would had each been made with its control.
#include "support/UiTest.h"

#include "platform/ui/Screen.h"
#include "platform/ui/StosGrup.h"
#include "platform/ui/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

// A form whose second page the user has not opened yet.
class PageForm : public TForm {
public:
    PageForm() : TForm("Form1")
    {
        Pages = new TPageControl(this, "PageControl1");
        Pages->SetBounds(0, 0, 400, 300);
        First = new TTabSheet(Pages, "TabSheet1");
        Second = new TTabSheet(Pages, "TabSheet2");
    }
    TPageControl* Pages;
    TTabSheet* First;
    TTabSheet* Second;
};

class DeferredWidgetTest : public UiTest {
protected:
    static PageForm* Shown() { return Pokazana<PageForm>(); }
};

TEST_F(DeferredWidgetTest, AnEditShowsWhatWasWrittenBeforeItsPageWasShown)
{
    PageForm* form = Shown();
    auto* edit = new TEdit(form->Second, "Edit1");
    int changes = 0;
    edit->OnChange = [&changes] { ++changes; };
    edit->SetText("12,5");
    edit->SetText("12,5");
    edit->SetReadOnly(true);
    edit->SetMaxLength(3);
    edit->SetBounds(10, 20, 60, 21);
    EXPECT_FALSE(edit->HasWidget());
    EXPECT_EQ(edit->Text(), "12,5");
    EXPECT_EQ(changes, 1);

    form->Pages->SetActivePage(form->Second);
    ASSERT_TRUE(edit->HasWidget());
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    EXPECT_EQ(line->text(), QString("12,5"));
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_EQ(line->geometry(), QRect(10, 20, 60, 21));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(changes, 1); // showing is no change

    edit->SetText("12,5");
    EXPECT_EQ(changes, 1);
    edit->SetReadOnly(false);
    edit->UserType("12345");
    EXPECT_EQ(edit->Text(), "123");
    EXPECT_EQ(changes, 2);
}

// Reading a control makes no widget: its state answers. Only EnsureWidget makes one, with its page's.
TEST_F(DeferredWidgetTest, ReadingAControlOnAPageNotShownMakesNoWidget)
{
    PageForm* form = Shown();
    auto* edit = new TEdit(form->Second, "Edit1");
    edit->SetText("7");
    Application->ProcessMessages();
    const TControl& read = *edit;
    EXPECT_EQ(read.Widget(), nullptr);
    EXPECT_EQ(form->Second->Widget(), nullptr);
    EXPECT_EQ(QRect(read.Left(), read.Top(), read.Width(), read.Height()), QRect(0, 0, 121, 21));
    EXPECT_EQ(edit->Text(), "7");
    // Nor does asking where it stands on the screen: nowhere yet.
    EXPECT_EQ(ScreenRect(read), std::nullopt);
    EXPECT_FALSE(edit->HasWidget());

    QWidget* made = edit->EnsureWidget();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(edit->Widget(), made);
    EXPECT_TRUE(form->Second->HasWidget());
    EXPECT_EQ(static_cast<QLineEdit*>(made)->text(), QString("7"));
    EXPECT_FALSE(made->isVisible()); // its page is still not the one shown
}

// A control's bounds are its own, read back as set; its widget, once made, follows each change.
// A page follows its page control's page area.
TEST_F(DeferredWidgetTest, BoundsReadBackAsSetAndTheWidgetFollows)
{
    struct Zmiana {
        const char* what;
        std::function<void(TControl&)> set;
        QRect expected;
    };
    const std::vector<Zmiana> zmiany = {
        {"left", [](TControl& c) { c.SetLeft(5); }, {5, 20, 60, 21}},
        {"top", [](TControl& c) { c.SetTop(7); }, {5, 7, 60, 21}},
        {"width", [](TControl& c) { c.SetWidth(80); }, {5, 7, 80, 21}},
        {"a negative height", [](TControl& c) { c.SetHeight(-4); }, {5, 7, 80, 0}},
        {"all", [](TControl& c) { c.SetBounds(1, 2, 3, 4); }, {1, 2, 3, 4}},
    };
    PageForm* form = Shown();
    auto* edit = new TEdit(form->First, "Edit1");
    edit->SetBounds(10, 20, 60, 21);
    Application->ProcessMessages();
    ASSERT_TRUE(edit->HasWidget());
    EXPECT_EQ(edit->Widget()->geometry(), QRect(10, 20, 60, 21));
    for (const Zmiana& z : zmiany) {
        SCOPED_TRACE(z.what);
        z.set(*edit);
        EXPECT_EQ(QRect(edit->Left(), edit->Top(), edit->Width(), edit->Height()), z.expected);
        EXPECT_EQ(edit->Widget()->geometry(), z.expected);
    }

    form->Pages->SetBounds(0, 0, 300, 200);
    Application->ProcessMessages();
    const QWidget* page = form->First->Widget();
    EXPECT_EQ(page->geometry(), page->parentWidget()->rect());
    EXPECT_EQ(QSize(form->First->Width(), form->First->Height()), page->size());
    EXPECT_LT(form->First->Height(), 200);
}

// A date's text reads the same whether its Qt line exists or not.
TEST_F(DeferredWidgetTest, AMaskedTextReadsTheSameBeforeAndAfterItsWidgetIsMade)
{
    PageForm* form = Shown();
    for (const std::string text : {"", "12.03.24", "1.3.24", "12.03", "ab", "12032024", "  .  .  "}) {
        SCOPED_TRACE(text);
        auto* date = new TMaskEdit(form->Second, "");
        date->SetEditMask("!99/99/00;1;_");
        date->SetText(text);
        ASSERT_FALSE(date->HasWidget());
        const std::string before = date->Text();
        date->Widget();
        EXPECT_EQ(date->Text(), before);
    }
}

// A text a Qt line cannot hold as written (not UTF-8, longer than it keeps) reads as the line shows
// it, whether the line is made before it is written, after, or never; a second write of the same
// text changes nothing.
TEST_F(DeferredWidgetTest, AnEditReadsItsTextAsItsLineShowsItMadeOrNot)
{
    const std::string dlugi = std::string(32766, 'x') + "źdźbło";
    const std::string zdjety = QString::fromStdString(dlugi).left(32767).toStdString();
    struct Przypadek {
        const char* what;
        std::string written;
        std::string read;
    };
    const Przypadek przypadki[] = {
        {"plain", "Ściana 1", "Ściana 1"},
        {"not UTF-8", "a\xff", QString::fromStdString("a\xff").toStdString()},
        {"too long for the line", dlugi, zdjety},
    };
    PageForm* form = Shown();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.what);
        auto* later = new TEdit(form->Second, "");
        auto* shown = new TEdit(form->First, "");
        Application->ProcessMessages();
        ASSERT_TRUE(shown->HasWidget());
        int changes = 0;
        for (TEdit* edit : {later, shown}) {
            edit->OnChange = [&changes] { ++changes; };
            edit->SetText(p.written);
            edit->SetText(p.written);
            EXPECT_EQ(edit->Text(), p.read);
        }
        EXPECT_EQ(changes, 2);
        EXPECT_FALSE(later->HasWidget());
        EXPECT_EQ(static_cast<QLineEdit*>(shown->Widget())->text().toStdString(), p.read);
        EXPECT_EQ(static_cast<QLineEdit*>(later->EnsureWidget())->text().toStdString(), p.read);
        EXPECT_EQ(later->Text(), p.read);
    }
}

TEST_F(DeferredWidgetTest, AComboShowsItsItemsChoiceAndTextOnceShown)
{
    PageForm* form = Shown();
    auto* list = new TComboBox(form->Second, "ComboBox1", csDropDownList);
    auto* editable = new TComboBox(form->Second, "ComboBox2");
    int changes = 0;
    editable->OnChange = [&changes] { ++changes; };
    list->SetSorted(true);
    list->Items().Assign({"żwir", "beton", "cegła"});
    list->SetItemIndex(1);
    editable->Items().Assign({"1", "2"});
    editable->SetItemIndex(0);
    editable->SetText("2,5");
    EXPECT_FALSE(list->HasWidget());
    EXPECT_EQ(list->Text(), "cegła");
    EXPECT_EQ(editable->ItemIndex(), -1);
    EXPECT_EQ(changes, 1);

    form->Pages->SetActivePage(form->Second);
    auto* qtList = static_cast<QComboBox*>(list->Widget());
    auto* qtEditable = static_cast<QComboBox*>(editable->Widget());
    EXPECT_FALSE(qtList->isEditable());
    EXPECT_EQ(qtList->count(), 3);
    EXPECT_EQ(qtList->currentText(), QString("cegła"));
    ASSERT_TRUE(qtEditable->isEditable());
    EXPECT_EQ(qtEditable->currentIndex(), -1);
    EXPECT_EQ(qtEditable->lineEdit()->text(), QString("2,5"));
    EXPECT_EQ(changes, 1);

    editable->UserChoose(1);
    EXPECT_EQ(editable->Text(), "2");
    EXPECT_EQ(changes, 2);
}

// Boxes, buttons, lists, option groups and grids given their state before their page is shown show
// it once it is, and the handlers that writing ran then do not run again when they are made.
TEST_F(DeferredWidgetTest, ChoicesAndCellsWrittenBeforeThePageIsShownAreShownWithIt)
{
    PageForm* form = Shown();
    auto* check = new TCheckBox(form->Second, "CheckBox1");
    auto* button = new TBitBtn(form->Second, "BitBtn1");
    auto* list = new TListBox(form->Second, "ListBox1");
    auto* ticks = new TCheckListBox(form->Second, "CheckListBox1");
    auto* options = new TRadioGroup(form->Second, "RadioGroup1");
    auto* grid = new TStringGrid(form->Second, "StringGrid1");
    std::vector<std::string> runs;
    check->OnClick = [&runs] { runs.push_back("check"); };
    options->OnClick = [&runs] { runs.push_back("options"); };
    check->SetCaption("Ogrzewanie");
    check->SetChecked(true);
    button->SetCaption("&Oblicz");
    list->Items().Assign({"a", "b", "c"});
    list->SetItemIndex(2);
    ticks->Items().Assign({"x", "y"});
    ticks->SetChecked(1, true);
    ticks->SetItemEnabled(0, false);
    options->SetCaption("Rodzaj");
    options->Items().Assign({"jeden", "dwa"});
    options->SetItemIndex(1);
    grid->SetColCount(3);
    grid->SetCells(2, 1, "4,5");
    grid->SetRow(1);
    grid->SetCol(2);
    for (const TControl* c : std::vector<const TControl*>{check, button, list, ticks, options, grid}) EXPECT_FALSE(c->HasWidget());
    EXPECT_EQ(runs, (std::vector<std::string>{"check", "options"}));

    form->Pages->SetActivePage(form->Second);
    Application->ProcessMessages();
    auto* qtCheck = static_cast<QCheckBox*>(check->Widget());
    EXPECT_EQ(qtCheck->text(), QString("Ogrzewanie"));
    EXPECT_TRUE(qtCheck->isChecked());
    EXPECT_EQ(static_cast<QPushButton*>(button->Widget())->text(), QString("&Oblicz"));
    auto* qtList = static_cast<QListWidget*>(list->Widget());
    EXPECT_EQ(qtList->count(), 3);
    EXPECT_EQ(qtList->currentRow(), 2);
    auto* qtTicks = static_cast<QListWidget*>(ticks->Widget());
    EXPECT_EQ(qtTicks->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(qtTicks->item(0)->flags() & Qt::ItemIsEnabled);
    auto* qtOptions = static_cast<QGroupBox*>(options->Widget());
    EXPECT_EQ(qtOptions->title(), QString("Rodzaj"));
    const QList<QRadioButton*> buttons = qtOptions->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons[1]->isChecked());
    auto* view = grid->Widget()->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->index(1, 2).data().toString(), QString("4,5"));
    EXPECT_EQ(view->currentIndex().row(), 1);
    EXPECT_EQ(view->currentIndex().column(), 2);
    EXPECT_EQ(runs, (std::vector<std::string>{"check", "options"}));

    // The widgets made answer the user as ever.
    check->UserClick();
    buttons[0]->click();
    ticks->UserToggle(1);
    EXPECT_FALSE(ticks->Checked(1));
    EXPECT_EQ(runs, (std::vector<std::string>{"check", "options", "check", "options"}));
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(options->ItemIndex(), 0);
}

// A state set on a control of a page not shown yet reaches its widget when the page is shown, and
// a change after that reaches the widget at once.
TEST_F(DeferredWidgetTest, StateSetBeforeThePageIsShownReachesTheWidgetAndChangesAfterFollow)
{
    struct Stan {
        const char* what;
        std::function<TControl*(TTabSheet& page)> make;
        // Sets the state away from its default (true) or back (false).
        std::function<void(TControl& control, bool set)> set;
        std::function<bool(const QWidget& widget)> shown;
    };
    const std::vector<Stan> stany = {
        {"disabled", [](TTabSheet& p) -> TControl* { return new TEdit(&p, "Edit1"); },
         [](TControl& c, bool set) { c.SetEnabled(!set); }, [](const QWidget& w) { return !w.isEnabled(); }},
        {"a hint", [](TTabSheet& p) -> TControl* { return new TButton(&p, "Button1"); },
         [](TControl& c, bool set) { c.SetHint(set ? "krótka|długa" : ""); },
         [](const QWidget& w) { return w.toolTip() == QString("krótka"); }},
        {"read-only", [](TTabSheet& p) -> TControl* { return new TEdit(&p, "Edit1"); },
         [](TControl& c, bool set) { static_cast<TEdit&>(c).SetReadOnly(set); },
         [](const QWidget& w) { return static_cast<const QLineEdit&>(w).isReadOnly(); }},
        {"word wrap", [](TTabSheet& p) -> TControl* { return new TLabel(&p, "Label1"); },
         [](TControl& c, bool set) { static_cast<TLabel&>(c).SetWordWrap(set); },
         [](const QWidget& w) { return static_cast<const QLabel&>(w).wordWrap(); }},
        {"a stretched picture", [](TTabSheet& p) -> TControl* { return new TImage(&p, "Image1"); },
         [](TControl& c, bool set) { static_cast<TImage&>(c).SetStretch(set); },
         [](const QWidget& w) { return static_cast<const QLabel&>(w).hasScaledContents(); }},
        {"a caption", [](TTabSheet& p) -> TControl* { return new TGroupBox(&p, "GroupBox1"); },
         [](TControl& c, bool set) { static_cast<TGroupBox&>(c).SetCaption(set ? "Przegrody" : "GroupBox1"); },
         [](const QWidget& w) { return static_cast<const QGroupBox&>(w).title() == QString("Przegrody"); }},
    };
    for (const Stan& s : stany) {
        SCOPED_TRACE(s.what);
        PageForm* form = Shown();
        TControl* control = s.make(*form->Second);
        s.set(*control, true);
        ASSERT_FALSE(control->HasWidget());

        form->Pages->SetActivePage(form->Second);
        ASSERT_TRUE(control->HasWidget());
        EXPECT_TRUE(s.shown(*control->Widget()));
        s.set(*control, false);
        EXPECT_FALSE(s.shown(*control->Widget()));
    }
}

// A label on a panel whose frame is not made yet is measured in the font the panel will give it.
TEST_F(DeferredWidgetTest, ALabelOnAPanelNotMadeYetTakesThePanelsFont)
{
    PageForm* form = Shown();
    auto* panel = new TPanel(form->Second, "Panel1");
    panel->Font().SetSize(14);
    panel->Font().SetBold(true);
    panel->SetColor(clYellow);
    auto* label = new TLabel(panel, "Label1");
    label->SetCaption("Współczynnik U");
    auto* bar = new TProgressBar(form->Second, "ProgressBar1");
    bar->SetMax(4);
    bar->StepIt();
    const QSize measured(label->Width(), label->Height());
    ASSERT_FALSE(panel->HasWidget());
    ASSERT_FALSE(label->HasWidget());

    form->Pages->SetActivePage(form->Second);
    auto* qtLabel = static_cast<QLabel*>(label->Widget());
    EXPECT_TRUE(qtLabel->font().bold());
    EXPECT_EQ(qtLabel->font().pointSize(), 14);
    EXPECT_EQ(measured, qtLabel->sizeHint());
    EXPECT_EQ(qtLabel->size(), measured);
    EXPECT_EQ(static_cast<QProgressBar*>(bar->Widget())->value(), 4);
}

// A list with check boxes made on a page shown already gets its widget once it is whole, before
// the program waits for events, and follows the user's ticks too.
TEST_F(DeferredWidgetTest, AListWithCheckBoxesOnAShownPageFollowsTheTicks)
{
    PageForm* form = Shown();
    auto* ticks = new TCheckListBox(form->First, "CheckListBox1");
    Application->ProcessMessages();
    ASSERT_TRUE(ticks->HasWidget());
    int clicks = 0;
    ticks->OnClickCheck = [&clicks] { ++clicks; };
    ticks->Items().Assign({"x", "y"});
    static_cast<QListWidget*>(ticks->Widget())->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(ticks->Checked(0));
    EXPECT_EQ(clicks, 1);
}

// The Tab key's stops, from the window round to it again, pages not shown included.
std::vector<QWidget*> TabStops(QWidget* window)
{
    std::vector<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !w->isHidden()) stops.push_back(w);
    return stops;
}

// Created in one order, put in another, shown page by page in yet another: the Tab key follows the
// order given, and the first stop is the one the window gives the focus when it is shown.
TEST_F(DeferredWidgetTest, TheTabKeyFollowsTheOrderGivenWhicheverPageWasShownFirst)
{
    auto* form = Application->CreateForm<PageForm>();
    auto* onSecond = new TEdit(form->Second, "Edit1");
    auto* button = new TButton(form, "Button1");
    auto* onFirst = new TComboBox(form->First, "ComboBox1");
    auto* last = new TEdit(form->First, "Edit2");
    SetTabOrder({onSecond, onFirst, last, button});
    form->Pages->SetActivePage(form->Second);
    form->Show();
    form->Pages->SetActivePage(form->First);
    Application->ProcessMessages();

    QWidget* bar = form->Pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TabStops(form->Widget()),
              (std::vector<QWidget*>{bar, onSecond->Widget(), onFirst->Widget(), last->Widget(), button->Widget()}));
}

// A control on a page not shown yet can be made the form's focused control; it gets the focus,
// running OnEnter once, when it is focused after its page is shown.
TEST_F(DeferredWidgetTest, FocusingAControlOnAPageNotShownWaitsForThePage)
{
    PageForm* form = Shown();
    auto* edit = new TEdit(form->Second, "Edit1");
    int entered = 0;
    edit->OnEnter = [&entered] { ++entered; };
    edit->SetFocus();
    EXPECT_EQ(form->ActiveControl(), edit);
    EXPECT_FALSE(edit->Focused());
    EXPECT_FALSE(edit->HasWidget());
    EXPECT_EQ(entered, 0);

    form->Pages->SetActivePage(form->Second);
    edit->SetFocus();
    Application->ProcessMessages();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(QApplication::focusWidget(), edit->Widget());
    EXPECT_EQ(entered, 1);
}

// Containers on a page not shown yet: what code sets up in them is kept without Qt widgets and
// shown once the page is.
struct DeferredContainer {
    const char* what;
    std::function<TWinControl*(TTabSheet& page)> build;
    std::function<void(TWinControl& container)> check;
};

std::vector<QString> TabTexts(const QTabBar& bar)
{
    std::vector<QString> texts;
    for (int i = 0; i < bar.count(); ++i) texts.push_back(bar.tabText(i));
    return texts;
}

TTabSheet* Sheet(TWinControl& pages, int index)
{
    return static_cast<TPageControl&>(pages).Pages(index);
}

const std::vector<DeferredContainer>& DeferredContainers()
{
    static const std::vector<DeferredContainer> cases = {
        {"pages with a hidden tab, the last active, tabs below",
         [](TTabSheet& page) -> TWinControl* {
             auto* pages = new TPageControl(&page, "PageControl2");
             for (const char* caption : {"Ściany", "Okna", "Dachy"}) new TTabSheet(pages, caption);
             pages->Pages(0)->SetCaption("Ściany zewnętrzne");
             pages->Pages(1)->SetTabVisible(false);
             pages->SetActivePageIndex(2);
             pages->SetTabPosition(tpBottom);
             return pages;
         },
         [](TWinControl& pages) {
             const QTabBar* bar = pages.Widget()->findChild<QTabBar*>();
             ASSERT_NE(bar, nullptr);
             EXPECT_EQ(TabTexts(*bar), (std::vector<QString>{"Ściany zewnętrzne", "Dachy"}));
             EXPECT_EQ(bar->currentIndex(), 1);
             EXPECT_EQ(bar->shape(), QTabBar::RoundedSouth);
             EXPECT_GT(bar->y(), 0);
             EXPECT_TRUE(Sheet(pages, 2)->Widget()->isVisible());
             // Pages the user has not turned to yet have none.
             EXPECT_FALSE(Sheet(pages, 0)->HasWidget());
             EXPECT_FALSE(Sheet(pages, 1)->HasWidget());
         }},
        {"pages whose active one has its tab hidden",
         [](TTabSheet& page) -> TWinControl* {
             auto* pages = new TPageControl(&page, "PageControl2");
             for (const char* name : {"TabSheet5", "TabSheet6"}) new TTabSheet(pages, name);
             pages->SetActivePageIndex(1);
             pages->Pages(1)->SetTabVisible(false);
             pages->SetActivePageIndex(1);
             new TEdit(pages->Pages(1), "Edit1");
             return pages;
         },
         [](TWinControl& pages) {
             const QTabBar* bar = pages.Widget()->findChild<QTabBar*>();
             ASSERT_NE(bar, nullptr);
             EXPECT_EQ(TabTexts(*bar), (std::vector<QString>{"TabSheet5"}));
             EXPECT_EQ(bar->currentIndex(), 0);
             EXPECT_EQ(static_cast<TPageControl&>(pages).ActivePageIndex(), 1);
             TTabSheet* active = Sheet(pages, 1);
             ASSERT_TRUE(active->HasWidget());
             EXPECT_TRUE(active->Widget()->isVisible());
             EXPECT_TRUE(active->Controls(0)->HasWidget());
             EXPECT_FALSE(Sheet(pages, 0)->HasWidget());
         }},
        {"a scroll box reaching as far as its controls",
         [](TTabSheet& page) -> TWinControl* {
             auto* box = new TScrollBox(&page, "ScrollBox1");
             box->SetBounds(0, 0, 150, 100);
             new TEdit(box, "Edit1");
             box->Controls(0)->SetBounds(10, 300, 121, 21);
             box->SetVertScrollPosition(0);
             EXPECT_EQ(box->VertScrollPosition(), 0);
             return box;
         },
         [](TWinControl& box) {
             auto* area = static_cast<QScrollArea*>(box.Widget());
             EXPECT_EQ(area->widget()->height(), 321);
             EXPECT_EQ(area->verticalScrollBar()->value(), 0);
             EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
             EXPECT_EQ(box.Controls(0)->Widget()->parentWidget(), area->widget());
         }},
        {"a stack of groups with a hidden one",
         [](TTabSheet& page) -> TWinControl* {
             auto* stack = new TStosGrup(&page, "ScrollBox1");
             stack->SetBounds(0, 0, 300, 200);
             for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3"}) {
                 auto* group = new TGroupBox(stack, name);
                 group->SetHeight(50);
                 stack->Dodaj(group);
             }
             stack->Controls(1)->SetVisible(false);
             return stack;
         },
         [](TWinControl& stack) {
             EXPECT_EQ(stack.Controls(0)->Widget()->geometry(), QRect(4, 4, 185, 50));
             EXPECT_FALSE(stack.Controls(1)->HasWidget());
             EXPECT_EQ(stack.Controls(2)->Widget()->geometry(), QRect(4, 58, 185, 50));
         }},
        {"a status bar with a text and a hint shown",
         [](TTabSheet& page) -> TWinControl* {
             auto* bar = new TStatusBar(&page, "StatusBar1");
             bar->SetSimpleText("C:\\projekty\\dom.okp");
             EXPECT_EQ(bar->ShownText(), "C:\\projekty\\dom.okp");
             return bar;
         },
         [](TWinControl& bar) {
             auto* qtBar = static_cast<QStatusBar*>(bar.Widget());
             const QLabel* label = qtBar->findChild<QLabel*>();
             ASSERT_NE(label, nullptr);
             EXPECT_EQ(label->text(), QString("C:\\projekty\\dom.okp"));
             EXPECT_EQ(qtBar->geometry(), QRect(0, bar.Parent()->Height() - 19, bar.Parent()->Width(), 19));
         }},
    };
    return cases;
}

TEST_F(DeferredWidgetTest, ContainersKeepWhatWasSetUpInThemUntilTheirPageIsShown)
{
    for (const DeferredContainer& c : DeferredContainers()) {
        SCOPED_TRACE(c.what);
        PageForm* form = Shown();
        TWinControl* container = c.build(*form->Second);
        EXPECT_FALSE(container->HasWidget());
        for (int i = 0; i < container->ControlCount(); ++i) EXPECT_FALSE(container->Controls(i)->HasWidget());

        form->Pages->SetActivePage(form->Second);
        Application->ProcessMessages();
        ASSERT_TRUE(container->HasWidget());
        EXPECT_TRUE(container->Widget()->isVisible());
        c.check(*container);
    }
}

// A form not shown yet is its window, its client area and the hidden start of its Tab order;
// showing it makes what it shows.
TEST_F(DeferredWidgetTest, AFormNotShownHoldsNoQtWidgetsBelowItsWindow)
{
    auto* form = Application->CreateForm<PageForm>();
    auto* bar = new TStatusBar(form, "StatusBar1");
    bar->SetAutoHint(true);
    bar->SetSimpleText("projekt.okp");
    auto* stack = new TStosGrup(form->First, "ScrollBox1");
    stack->Dodaj(new TGroupBox(stack, "GroupBox1"));
    new TScrollBox(form->Second, "ScrollBox2");
    new TPageControl(form->Second, "PageControl2");
    Application->ProcessMessages();
    EXPECT_EQ(form->Widget()->findChildren<QWidget*>().size(), 2); // the client area, the Tab order's start

    form->Show();
    Application->ProcessMessages();
    EXPECT_TRUE(bar->HasWidget());
    EXPECT_TRUE(stack->Controls(0)->HasWidget());
    EXPECT_FALSE(form->Second->HasWidget());
    EXPECT_EQ(static_cast<QStatusBar*>(bar->Widget())->findChild<QLabel*>()->text(), QString("projekt.okp"));
}

// Code that asks for a page control's widget while its form is still being built (a control of
// the old kind put on one of its pages) gets a bar that shows the tabs added after it.
TEST_F(DeferredWidgetTest, APageControlMadeWhileItsFormIsBuiltShowsItsTabs)
{
    class EarlyForm : public TForm {
    public:
        EarlyForm() : TForm("Form1")
        {
            SetClientSize(400, 300);
            Pages = new TPageControl(this, "PageControl1");
            auto* first = new TTabSheet(Pages, "TabSheet1");
            first->Widget();
            first->SetCaption("Podgląd");
            new TTabSheet(Pages, "TabSheet2");
            Pages->SetAlign(alClient);
        }
        TPageControl* Pages;
    };
    auto* form = Application->CreateForm<EarlyForm>();
    form->Show();
    Application->ProcessMessages();
    const QTabBar* bar = form->Pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TabTexts(*bar), (std::vector<QString>{"Podgląd", "TabSheet2"}));
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(form->Pages->Pages(0)->Widget()->mapTo(form->Pages->Widget(), QPoint(0, 0)).y(), bar->height());
}

} // namespace
} // namespace orvik::test
