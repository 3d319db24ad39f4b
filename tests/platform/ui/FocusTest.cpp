// OnEnter and OnExit follow the form's own focused control, whether code or the user moves it.
#include "support/UiTest.h"

#include "platform/services/Services.h"
#include "platform/ui/Ui.h"

#include <QWidget>

#include <string>
#include <vector>

namespace orvik::test {
namespace {

class FocusForm : public TForm {
public:
    FocusForm() : TForm("Form1")
    {
        for (int i = 0; i < 3; ++i) {
            Edit[i] = new TEdit(this, "Edit" + std::to_string(i + 1));
            Edit[i]->SetTop(30 * i);
            const std::string name = Edit[i]->Name();
            Edit[i]->OnEnter = [this, name] { events.push_back(name + "Enter"); };
            Edit[i]->OnExit = [this, name] { events.push_back(name + "Exit"); };
        }
    }
    TEdit* Edit[3];
    std::vector<std::string> events;
};

class FocusTest : public UiTest {
protected:
    FocusForm* Shown()
    {
        auto* form = Pokazana<FocusForm>();
        form->SetActiveControl(nullptr);
        form->events.clear();
        return form;
    }
};

TEST_F(FocusTest, MovingTheFocusRunsExitThenEnter)
{
    FocusForm* form = Shown();
    form->Edit[0]->SetFocus();
    form->Edit[1]->SetFocus();
    form->Edit[1]->SetFocus();
    // The user clicks into the third field.
    form->Edit[2]->Widget()->setFocus(Qt::MouseFocusReason);
    form->SetActiveControl(nullptr);
    EXPECT_EQ(form->events, (std::vector<std::string>{"Edit1Enter", "Edit1Exit", "Edit2Enter", "Edit2Exit", "Edit3Enter",
                                "Edit3Exit"}));
}

TEST_F(FocusTest, AMessageBoxOrAnotherWindowDoesNotTakeTheFormsFocus)
{
    FocusForm* form = Shown();
    auto* info = Application->CreateForm<TForm>("Form16");
    info->SetFormStyle(fsStayOnTop);
    form->Edit[0]->OnEnter = [&] {
        ShowMessage(" - Błąd", "Podałeś złe dane!", MsgIcon::Warning);
        info->Show();
    };
    form->Edit[0]->SetFocus();
    Application->ProcessMessages();
    EXPECT_TRUE(form->Edit[0]->Focused());
    EXPECT_TRUE(form->events.empty());
    EXPECT_TRUE(info->Visible());
}

TEST_F(FocusTest, HidingOrDisablingTheFocusedControlLeavesIt)
{
    FocusForm* form = Shown();
    form->Edit[0]->SetFocus();
    form->Edit[0]->SetVisible(false);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    form->Edit[1]->SetFocus();
    form->Edit[1]->SetEnabled(false);
    EXPECT_EQ(form->events, (std::vector<std::string>{"Edit1Enter", "Edit1Exit", "Edit2Enter", "Edit2Exit"}));
}

TEST_F(FocusTest, AnExitHandlerThatMovesTheFocusHasTheLastWord)
{
    FocusForm* form = Shown();
    form->Edit[0]->OnExit = [&] {
        form->events.push_back("Edit1Exit");
        form->Edit[2]->SetFocus();
    };
    form->Edit[0]->SetFocus();
    form->Edit[1]->SetFocus();
    EXPECT_TRUE(form->Edit[2]->Focused());
    EXPECT_EQ(form->events, (std::vector<std::string>{"Edit1Enter", "Edit1Exit", "Edit3Enter"}));
}

TEST_F(FocusTest, AControlThatCannotTakeTheFocusIsOnlyRecorded)
{
    FocusForm* form = Shown();
    form->Edit[1]->SetEnabled(false);
    form->Edit[1]->SetFocus();
    EXPECT_EQ(form->ActiveControl(), form->Edit[1]);
    EXPECT_FALSE(form->Edit[1]->Focused());
    EXPECT_TRUE(form->events.empty());
    // It never had the focus, so nothing leaves it.
    form->Edit[0]->SetFocus();
    EXPECT_EQ(form->events, std::vector<std::string>{"Edit1Enter"});
}

TEST_F(FocusTest, AControlGivenTheFocusWhileTheFormIsHiddenIsEnteredWhenItShows)
{
    auto* form = Application->CreateForm<FocusForm>();
    form->Edit[1]->SetFocus();
    EXPECT_TRUE(form->events.empty());
    form->Show();
    Application->ProcessMessages();
    EXPECT_TRUE(form->Edit[1]->Focused());
    EXPECT_EQ(form->events, std::vector<std::string>{"Edit2Enter"});
}

} // namespace
} // namespace orvik::test

namespace orvik::test {
namespace {

// The next widget after `from` that the Tab key would reach.
QWidget* NextTabStop(QWidget* from)
{
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) return w;
    return nullptr;
}

class TabOrderForm : public TForm {
public:
    TabOrderForm() : TForm("TabOrderForm")
    {
        Edit1 = new TEdit(this, "Edit1");
        RadioGroup1 = new TRadioGroup(this, "RadioGroup1");
        Edit2 = new TEdit(this, "Edit2");
        // Items given after the controls that follow the group, as a window built from a table does.
        RadioGroup1->Items().Assign({"ciepłownia", "lokalna kotłownia"});
    }
    TEdit* Edit1;
    TRadioGroup* RadioGroup1;
    TEdit* Edit2;
};

TEST_F(UiTest, ARadioGroupsButtonsKeepItsPlaceInTheTabOrder)
{
    auto* form = Application->CreateForm<TabOrderForm>();
    QWidget* next = NextTabStop(form->Edit1->EnsureWidget());
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(form->RadioGroup1->EnsureWidget()->isAncestorOf(next));
}

} // namespace
} // namespace orvik::test
