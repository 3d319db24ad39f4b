// Check list boxes, scroll boxes and progress bars: what code sets runs nothing, what the user
// does runs the handler.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"
#include "platform/ui/UiErrors.h"

namespace orvik::test {
namespace {

class ListsTest : public UiTest {};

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

} // namespace
} // namespace orvik::test
