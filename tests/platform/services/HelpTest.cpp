#include "platform/services/HelpPage.h"
#include "platform/services/QtHelpService.h"
#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <fstream>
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
