// "Pomoc": the contents open when the help pages are installed; without them the user is told so
// instead of a click that seems to do nothing.
#include "support/OknoTest.h"

#include "platform/ui/Ui.h"

#include <fstream>

namespace orvik::test {
namespace {

class PomocTest : public OknoTest {};

TEST_F(PomocTest, HelpOpensItsContentsOrSaysThatNoPagesAreInstalled)
{
    TForm1& okno = UtworzOknoGlowne();
    okno.Show();
    TMenuItem* pomoc = okno.Pomoc2;
    pomoc->UserClick();
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Pomoc");
    EXPECT_EQ(shown[0].text, "Strony pomocy nie zostały zainstalowane razem z programem.");
    EXPECT_TRUE(services.help->calls().empty());

    std::filesystem::create_directories(katalog / "pomoc");
    std::ofstream(katalog / "pomoc" / "index.html") << "<html></html>";
    pomoc->UserClick();
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_EQ(services.help->calls(), std::vector<std::string>{"contents"});
}

} // namespace
} // namespace orvik::test
