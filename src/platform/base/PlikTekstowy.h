#pragma once
// Small settings files of a few lines of text in the program's code page: read with CR LF or LF
// line ends, written with CR LF through the safe replace.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// The file's lines as UTF-8, without control characters; none when it is missing (a link to
// nothing included). Anything else that cannot be read whole (no regular file, too large, not
// readable) raises EInOutError.
std::optional<std::vector<std::string>> WczytajLinieTekstu(const std::filesystem::path& plik);

// A file that already holds these lines, byte for byte, is left as it is. Raises EInOutError when
// the file cannot be written; the old file then stays whole.
void ZapiszLinieTekstu(const std::filesystem::path& plik, const std::vector<std::string>& linie);

} // namespace orvik
