// Forms and their controls are found by name; OnCreate and OnDestroy frame a form's life.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <stdexcept>

namespace orvik::test {
namespace {

std::vector<std::string> lifecycle;

class TForm1 : public TForm {
public:
    TForm1() : TForm("Form1")
    {
        GroupBox1 = new TGroupBox(this, "GroupBox1");
        Edit34 = new TEdit(GroupBox1, "Edit34");
        OnCreate = [this] { lifecycle.push_back("create " + Edit34->Name()); };
        OnDestroy = [this] { lifecycle.push_back("destroy " + Edit34->Name()); };
    }
    TGroupBox* GroupBox1;
    TEdit* Edit34;
};

class RegistryTest : public UiTest {};

TEST_F(RegistryTest, ControlsAreFoundByFormAndName)
{
    lifecycle.clear();
    auto* form = Application->CreateForm<TForm1>();
    auto* other = Application->CreateForm<TForm>("Form5");
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_EQ(Application->FindForm("Form1"), form);
    EXPECT_EQ(Application->FindForm("Form5"), other);
    EXPECT_EQ(Application->FindForm("Form9"), nullptr);
    EXPECT_EQ(form->FindComponent("Edit34"), form->Edit34);
    EXPECT_EQ(form->FindComponent("GroupBox1"), form->GroupBox1);
    EXPECT_EQ(other->FindComponent("Edit34"), nullptr);
    EXPECT_EQ(form->Edit34->Form(), form);
    EXPECT_EQ(form->Edit34->Parent(), form->GroupBox1);
    EXPECT_THROW(new TEdit(form, "Edit34"), std::logic_error);
    EXPECT_EQ(form->FindComponent("Edit34"), form->Edit34);
    Application->DestroyForms();
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"create Edit34", "destroy Edit34"}));
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_TRUE(Application->Forms().empty());
}

TEST_F(RegistryTest, ControlsAlignInTheirParent)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    form->SetBorderStyle(bsSingle);
    form->SetClientSize(726, 508);
    auto* bar = new TStatusBar(form, "StatusBar1");
    auto* pages = new TPageControl(form, "PageControl1");
    pages->SetAlign(alClient);
    EXPECT_EQ(form->ClientWidth(), 726);
    EXPECT_EQ(bar->Top() + bar->Height(), 508);
    EXPECT_EQ(bar->Width(), 726);
    EXPECT_EQ(pages->Height(), 508 - bar->Height());
    form->SetClientHeight(459);
    EXPECT_EQ(bar->Top() + bar->Height(), 459);
}

} // namespace
} // namespace orvik::test
