// Visible and Enabled read back as set, whatever the parents do; Showing and Reachable tell what
// the screen shows.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QWidget>

#include <functional>

namespace orvik::test {
namespace {

class FlagsForm : public TForm {
public:
    FlagsForm() : TForm("FlagsForm")
    {
        GroupBox1 = new TGroupBox(this, "GroupBox1");
        Panel1 = new TPanel(GroupBox1, "Panel1");
    }
    TGroupBox* GroupBox1;
    TPanel* Panel1;
};

using Maker = std::function<TControl*(TWinControl* parent)>;

class OwnFlagsTest : public UiTest {};

TEST_F(OwnFlagsTest, FlagsOfControlsUnderAHiddenOrDisabledParentReadBackAsSet)
{
    const std::vector<std::pair<const char*, Maker>> kinds = {
        {"edit", [](TWinControl* p) { return new TEdit(p, "Edit1"); }},
        {"label", [](TWinControl* p) { return new TLabel(p, "Label1"); }},
        {"combo box", [](TWinControl* p) { return new TComboBox(p, "ComboBox1"); }},
        {"check box", [](TWinControl* p) { return new TCheckBox(p, "CheckBox1"); }},
        {"grid", [](TWinControl* p) { return new TStringGrid(p, "StringGrid1"); }},
        {"group box", [](TWinControl* p) { return new TGroupBox(p, "GroupBox2"); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        auto* form = Application->CreateForm<FlagsForm>();
        TControl* control = make(form->Panel1);
        form->Show();
        EXPECT_TRUE(control->Showing());
        EXPECT_TRUE(control->Reachable());

        form->GroupBox1->SetVisible(false);
        form->Panel1->SetEnabled(false);
        EXPECT_TRUE(control->Visible());
        EXPECT_TRUE(control->Enabled());
        EXPECT_FALSE(control->Showing());
        EXPECT_FALSE(control->Reachable());
        EXPECT_FALSE(control->Widget()->isVisible());

        // Own flags set while the parents are hidden and disabled stay as set.
        control->SetVisible(false);
        control->SetEnabled(false);
        EXPECT_FALSE(control->Visible());
        EXPECT_FALSE(control->Enabled());

        form->GroupBox1->SetVisible(true);
        form->Panel1->SetEnabled(true);
        EXPECT_FALSE(control->Showing());
        EXPECT_FALSE(control->Widget()->isVisible());
        EXPECT_FALSE(control->Widget()->isEnabled());

        control->SetVisible(true);
        control->SetEnabled(true);
        EXPECT_TRUE(control->Reachable());
        EXPECT_TRUE(control->Widget()->isVisible());
        EXPECT_TRUE(control->Widget()->isEnabled());
        Application->DestroyForms();
    }
}

TEST_F(OwnFlagsTest, AControlOnAnInactivePageIsVisibleButNotShowing)
{
    auto* form = Application->CreateForm<FlagsForm>();
    auto* pages = new TPageControl(form, "PageControl1");
    auto* first = new TTabSheet(pages, "TabSheet1");
    auto* second = new TTabSheet(pages, "TabSheet2");
    auto* edit = new TEdit(second, "Edit1");
    form->Show();
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_TRUE(edit->Visible());
    EXPECT_FALSE(edit->Showing());
    EXPECT_FALSE(edit->CanFocus());
    pages->SetActivePage(second);
    EXPECT_TRUE(edit->Showing());
    EXPECT_TRUE(edit->CanFocus());
    form->Hide();
    EXPECT_TRUE(edit->Visible());
    EXPECT_FALSE(edit->Showing());
}

} // namespace
} // namespace orvik::test
