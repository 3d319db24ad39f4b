#include "platform/services/HelpPage.h"
#include "platform/services/QtHelpService.h"
#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

TEST(HelpTest, AContextWithoutAPageOfItsOwnOpensTheContents)
{
    const fs::path katalog = fs::temp_directory_path() / ("orvik-help-" + std::to_string(::getpid()));
    fs::create_directories(katalog / "pomoc");
    std::ofstream(katalog / "pomoc" / "index.html") << "<html></html>";
    std::ofstream(katalog / "pomoc" / "200.html") << "<html></html>";

    EXPECT_EQ(HelpPage(katalog, std::nullopt), katalog / "pomoc" / "index.html");
    EXPECT_EQ(HelpPage(katalog, 200), katalog / "pomoc" / "200.html");
    EXPECT_EQ(HelpPage(katalog, 300), katalog / "pomoc" / "index.html");

    // The desktop help hands its page to whichever shell service is installed.
    const ScriptedServices scripted = InstallScriptedServices();
    QtHelpService help(katalog);
    help.showContext(200);
    help.showContents();
    EXPECT_EQ(scripted.shell->calls(),
              (std::vector<std::string>{"openLocalPage " + (katalog / "pomoc" / "200.html").string(),
                                        "openLocalPage " + (katalog / "pomoc" / "index.html").string()}));
    fs::remove_all(katalog);
}

// Every help command of the program finds a page of its own among the shipped pages, not the
// contents in its place: each resolves to its own file, and no two pages are the same page.
TEST(HelpTest, TheShippedPagesAnswerEveryHelpCommand)
{
    const fs::path shipped = ORVIK_SHIPPED_DATA_DIR;
    std::set<std::string> titles;
    for (const std::optional<int> context : {std::optional<int>{}, std::optional<int>{100}, std::optional<int>{200},
                                             std::optional<int>{300}, std::optional<int>{400}}) {
        const fs::path page = HelpPage(shipped, context);
        SCOPED_TRACE(page.string());
        EXPECT_EQ(page.filename(), context ? std::to_string(*context) + ".html" : "index.html");
        std::ifstream file(page);
        const std::string html{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const auto start = html.find("<title>");
        const auto end = html.find("</title>");
        ASSERT_TRUE(start != std::string::npos && end != std::string::npos);
        titles.insert(html.substr(start, end - start));
        EXPECT_NE(html.find("<h1>"), std::string::npos);
    }
    EXPECT_EQ(titles.size(), 5u);
}
