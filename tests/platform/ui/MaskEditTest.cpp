// The date field "!99/99/00;1;_": its text keeps the separators and a blank in every empty place.
#include "support/UiTest.h"

#include "platform/ui/MaskLayout.h"
#include "platform/ui/Ui.h"

namespace orvik::test {
namespace {

TEST(MaskLayout, FitsTextIntoTheDateMask)
{
    const MaskLayout date("!99/99/00;1;_");
    struct Case {
        const char* text;
        const char* fitted;
    };
    const Case cases[] = {
        {"", "  .  .  "},         {"12.05.09", "12.05.09"}, {"120509", "12.05.09"}, {"1.5.09", "1 .5 .09"},
        {"  .  .  ", "  .  .  "}, {"12.05", "12.05.  "},    {"ab.cd.ef", "  .  .  "}, {"12.05.2009", "12.05.20"},
        {"__.__.__", "  .  .  "},
    };
    for (const Case& c : cases) EXPECT_EQ(date.Format(c.text), c.fitted) << '"' << c.text << '"';
    EXPECT_EQ(date.QtMask(), "00\\.00\\.00;_");
    EXPECT_EQ(MaskLayout("00:00;0;*").Format("12:30"), "1230");
}

class MaskEditTest : public UiTest {};

TEST_F(MaskEditTest, TheTextKeepsLiteralsAndBlanksAndChangesRunTheHandler)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* date = new TMaskEdit(form, "MaskEdit1");
    date->SetEditMask("!99/99/00;1;_");
    int changes = 0;
    date->OnChange = [&] { ++changes; };
    EXPECT_EQ(date->Text(), "  .  .  ");
    date->SetText("31.12.09");
    EXPECT_EQ(date->Text(), "31.12.09");
    date->SetText("31.12.09");
    EXPECT_EQ(changes, 1);
    form->Show();
    date->UserType("1.1.10");
    EXPECT_EQ(date->Text(), "1 .1 .10");
    date->SetText("");
    EXPECT_EQ(date->Text(), "  .  .  ");
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace orvik::test
