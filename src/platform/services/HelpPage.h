#pragma once
#include "platform/base/Jpeg.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orvik {

// The help is a folder of HTML pages in the program's directory: "pomoc/index.html" is the
// contents, "pomoc/<number>.html" the page of a context number. A context without a page of its
// own opens the contents.
std::filesystem::path HelpFolder(const std::filesystem::path& katalogProgramu);
std::filesystem::path HelpPage(const std::filesystem::path& katalogProgramu, std::optional<int> contextNumber);

// What the user is told when the page asked for is not among the installed pages.
inline constexpr const char* HelpPageMissing = "Strony pomocy nie zostały zainstalowane razem z programem.";

// What the window says under a page that leaves out `count` pictures for its bound.
std::string HelpPicturesLeftOut(std::size_t count);

// A page and its style sheets are a few kilobytes of text.
inline constexpr std::uintmax_t MaxHelpPageBytes = std::uintmax_t(1) << 20;
// A page shows a few diagrams: its pictures may hold, decoded, as many pixels as two of the
// largest pictures the program reads (some 130 MB).
inline constexpr std::uint64_t MaxHelpPagePixels = 2 * MaxPicturePixels;

// The file `file` names, its links followed, when it lies inside the help folder `folder`;
// nothing for a missing file or one outside the folder (a link out of it included).
std::optional<std::filesystem::path> FileOfHelpFolder(const std::filesystem::path& folder,
                                                      const std::filesystem::path& file);

} // namespace orvik
