#include "platform/services/HelpPage.h"

#include <string>

namespace orvik {

std::filesystem::path HelpPage(const std::filesystem::path& katalogProgramu, std::optional<int> contextNumber)
{
    const std::filesystem::path folder = katalogProgramu / "pomoc";
    if (contextNumber) {
        const std::filesystem::path page = folder / (std::to_string(*contextNumber) + ".html");
        std::error_code error;
        if (std::filesystem::is_regular_file(page, error)) return page;
    }
    return folder / "index.html";
}

} // namespace orvik
