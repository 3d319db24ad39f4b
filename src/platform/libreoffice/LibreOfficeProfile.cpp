#include "platform/libreoffice/LibreOfficeProfile.h"

#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace orvik {
namespace fs = std::filesystem;

std::string InstalledLibreOfficeVersion(const fs::path& programFolder)
{
    std::ifstream file(programFolder.parent_path() / "share" / "registry" / "main.xcd");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::size_t prop = text.find(R"(<prop oor:name="ooSetupVersion">)");
    const std::size_t value = text.find("<value>", prop);
    const std::size_t end = text.find("</value>", value);
    if (prop == std::string::npos || value == std::string::npos || end == std::string::npos) return {};
    return text.substr(value + 7, end - value - 7);
}

LibreOfficeProfile::LibreOfficeProfile(const std::string& installedVersion)
{
    std::string pattern = (fs::temp_directory_path() / "orvik-calc-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw ESpreadsheetStartFailed(std::string("nie można utworzyć katalogu profilu: ") + std::strerror(errno));
    folder_ = pattern;

    std::error_code error;
    for (const fs::path& sub : {installation() / "user", home(), temporary()}) {
        fs::create_directories(sub, error);
        if (error) break;
    }
    std::ofstream settings(installation() / "user" / "registrymodifications.xcu");
    settings << R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="UseLocking" oor:op="fuse"><value>false</value></prop></item>
)";
    if (!installedVersion.empty())
        settings << R"(<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>)"
                 << installedVersion << "</value></prop></item>\n";
    settings << "</oor:items>\n";
    settings.close();
    if (error || !settings) {
        fs::remove_all(folder_, error);
        throw ESpreadsheetStartFailed("nie można przygotować profilu w " + pattern);
    }
}

LibreOfficeProfile::~LibreOfficeProfile()
{
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

} // namespace orvik
