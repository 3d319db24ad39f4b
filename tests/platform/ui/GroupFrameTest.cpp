// Group boxes and radio groups lay out their aligned controls inside the frame and below the
// caption, where Qt's group puts its contents, whether their widgets are made yet or not.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

// A group on the form, 240x120, with a bar aligned to its top and a list filling the rest.
struct Group {
    TWinControl* frame;
    std::function<void(const std::string&)> setCaption;
    TPanel* bar;
    TListBox* list;
};

Group Fill(TWinControl* frame, std::function<void(const std::string&)> setCaption)
{
    frame->SetBounds(8, 8, 240, 120);
    setCaption("Rodzaj budynku");
    auto* bar = new TPanel(frame, "Panel1");
    bar->SetHeight(24);
    bar->SetAlign(alTop);
    auto* list = new TListBox(frame, "ListBox1");
    list->SetAlign(alClient);
    return {frame, std::move(setCaption), bar, list};
}

Group GroupBoxOn(TWinControl& parent)
{
    auto* box = new TGroupBox(&parent, "GroupBox1");
    return Fill(box, [box](const std::string& caption) { box->SetCaption(caption); });
}

Group RadioGroupOn(TWinControl& parent)
{
    auto* group = new TRadioGroup(&parent, "RadioGroup1");
    return Fill(group, [group](const std::string& caption) { group->SetCaption(caption); });
}

struct Case {
    const char* what;
    std::function<Group(TForm&)> build;
};

std::vector<Case> Cases()
{
    return {
        {"a group box with a caption", [](TForm& form) { return GroupBoxOn(form); }},
        {"a radio group with a caption", [](TForm& form) { return RadioGroupOn(form); }},
        {"no caption: no room above the frame",
         [](TForm& form) {
             Group g = GroupBoxOn(form);
             g.setCaption("");
             return g;
         }},
        {"a large bold font of its own",
         [](TForm& form) {
             Group g = RadioGroupOn(form);
             g.frame->Font().SetSize(16);
             g.frame->Font().SetBold(true);
             return g;
         }},
        {"a font set on its container after it was filled",
         [](TForm& form) {
             auto* panel = new TPanel(&form, "Panel2");
             panel->SetBounds(0, 0, 300, 200);
             Group g = GroupBoxOn(*panel);
             panel->Font().SetName("DejaVu Serif");
             panel->Font().SetSize(13);
             return g;
         }},
        {"on a page not shown yet, resized after",
         [](TForm& form) {
             auto* pages = new TPageControl(&form, "PageControl1");
             pages->SetBounds(0, 0, 400, 300);
             new TTabSheet(pages, "TabSheet1");
             Group g = GroupBoxOn(*new TTabSheet(pages, "TabSheet2"));
             g.frame->SetBounds(4, 4, 300, 180);
             return g;
         }},
    };
}

// The aligned controls fill the group's contents, as Qt's group lays it out.
void ExpectFillsTheGroup(const Group& g)
{
    const QRect inside = g.frame->Widget()->contentsRect();
    EXPECT_EQ(Miejsce(*g.bar), Miejsce(inside.adjusted(0, 0, 0, -(inside.height() - g.bar->Height()))));
    EXPECT_EQ(Miejsce(*g.list), Miejsce(inside.adjusted(0, g.bar->Height(), 0, 0)));
    EXPECT_EQ(Miejsce(g.list->Widget()->geometry()), Miejsce(*g.list));
}

class GroupFrameTest : public UiTest {};

TEST_F(GroupFrameTest, AlignedControlsHaveTheirPlaceBeforeTheGroupIsShown)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        auto* form = Application->CreateForm<TForm>("Form1");
        const Group g = c.build(*form);
        EXPECT_FALSE(g.frame->HasWidget());
        const std::string bar = Miejsce(*g.bar);
        const std::string list = Miejsce(*g.list);

        form->Show();
        if (auto* pages = dynamic_cast<TTabSheet*>(g.frame->Parent())) pages->PageControl()->SetActivePage(pages);
        Application->ProcessMessages();
        ASSERT_TRUE(g.list->HasWidget());
        EXPECT_EQ(Miejsce(*g.bar), bar);
        EXPECT_EQ(Miejsce(*g.list), list);
        ExpectFillsTheGroup(g);
        form->Close();
    }
}

TEST_F(GroupFrameTest, AlignedControlsFollowTheCaptionAndFontOfAShownGroup)
{
    const std::pair<const char*, std::function<void(Group&)>> changes[] = {
        {"caption taken away", [](Group& g) { g.setCaption(""); }},
        {"caption given back", [](Group& g) { g.setCaption("Ściany zewnętrzne"); }},
        {"a larger font of its own", [](Group& g) { g.frame->Font().SetSize(18); }},
        {"its container's font", [](Group& g) { g.frame->Parent()->Font().SetSize(7); }},
    };
    for (auto build : {GroupBoxOn, RadioGroupOn}) {
        auto* form = Application->CreateForm<TForm>("Form1");
        auto* panel = new TPanel(form, "Panel2");
        panel->SetBounds(0, 0, 300, 200);
        Group g = build(*panel);
        form->Show();
        Application->ProcessMessages();
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            change(g);
            Application->ProcessMessages();
            ExpectFillsTheGroup(g);
        }
        form->Close();
    }
}

} // namespace
} // namespace orvik::test
