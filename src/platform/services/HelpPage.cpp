#include "platform/services/HelpPage.h"

#include <string>

namespace orvik {

std::filesystem::path HelpFolder(const std::filesystem::path& katalogProgramu) { return katalogProgramu / "pomoc"; }

std::filesystem::path HelpPage(const std::filesystem::path& katalogProgramu, std::optional<int> contextNumber)
{
    const std::filesystem::path folder = HelpFolder(katalogProgramu);
    if (contextNumber) {
        const std::filesystem::path page = folder / (std::to_string(*contextNumber) + ".html");
        std::error_code error;
        if (std::filesystem::is_regular_file(page, error)) return page;
    }
    return folder / "index.html";
}

std::string HelpPicturesLeftOut(std::size_t count)
{
    return "Strona ma więcej obrazów, niż okno pomocy może pokazać. Pominięte obrazy: " + std::to_string(count) + ".";
}

std::optional<std::filesystem::path> FileOfHelpFolder(const std::filesystem::path& folder,
                                                      const std::filesystem::path& file)
{
    // Both with their links resolved, so that neither "..", nor a link inside the folder, leads out of it.
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    std::filesystem::path target = std::filesystem::canonical(file, error);
    if (error) return std::nullopt;
    const std::filesystem::path inside = target.lexically_relative(root);
    if (inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
    return target;
}

} // namespace orvik
