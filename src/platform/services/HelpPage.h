#pragma once
#include <filesystem>
#include <optional>

namespace orvik {

// The help is a folder of HTML pages in the program's directory: "pomoc/index.html" is the
// contents, "pomoc/<number>.html" the page of a context number. A context without a page of its
// own opens the contents.
std::filesystem::path HelpPage(const std::filesystem::path& katalogProgramu, std::optional<int> contextNumber);

} // namespace orvik
