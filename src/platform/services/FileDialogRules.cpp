#include "platform/services/FileDialogRules.h"

#include <filesystem>
#include <fnmatch.h>
#include <string_view>
#include <vector>

namespace orvik {
namespace {

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Qt reads the patterns from a trailing "(...)"; the Windows description often carries its own,
// with semicolons, so it is replaced by the real pattern list.
std::string withoutPatternSuffix(const std::string& description)
{
    if (description.empty() || description.back() != ')') return description;
    const std::size_t open = description.rfind('(');
    if (open == std::string::npos) return description;
    const std::string inside = description.substr(open + 1);
    if (inside.find_first_of("*?") == std::string::npos) return description;
    return trimmed(std::string_view(description).substr(0, open));
}

std::string qtPatterns(const std::string& patterns)
{
    std::string result;
    for (const std::string& part : split(patterns, ';')) {
        std::string pattern = trimmed(part);
        if (pattern.empty()) continue;
        if (pattern == "*.*") pattern = "*";
        if (!result.empty()) result += ' ';
        result += pattern;
    }
    return result;
}

// "okp" for both "okp" and ".okp".
std::string withoutDot(const std::string& extension)
{
    return !extension.empty() && extension.front() == '.' ? extension.substr(1) : extension;
}

// A filter always holds a '|', so it never equals an extension.
std::string kindOf(const FileDialogOptions& options)
{
    const std::string extension = withoutDot(options.defaultExt);
    return extension.empty() ? options.filter : extension;
}

} // namespace

std::string QtNameFilters(const std::string& filter)
{
    if (filter.empty()) return {};
    const std::vector<std::string> parts = split(filter, '|');
    std::string result;
    // A description without its pattern list at the end is ignored, as the Windows dialogs did.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string description = withoutPatternSuffix(trimmed(parts[i]));
        const std::string patterns = qtPatterns(parts[i + 1]);
        if (patterns.empty()) continue;
        if (!result.empty()) result += ";;";
        result += description.empty() ? patterns : description + " (" + patterns + ")";
    }
    return result;
}

std::string FileKind(const std::string& filter, const std::string& fileName)
{
    const std::vector<std::string> parts = split(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        for (const std::string& pattern : split(qtPatterns(parts[i + 1]), ' ')) {
            if (pattern.empty() || pattern == "*") continue;
            if (::fnmatch(pattern.c_str(), fileName.c_str(), FNM_CASEFOLD) == 0)
                return withoutPatternSuffix(trimmed(parts[i]));
        }
    }
    return {};
}

DialogFolders::Start DialogFolders::start(const FileDialogOptions& options) const
{
    const std::filesystem::path proposed(options.fileName);
    Start start{options.initialDir, proposed.filename().string()};
    if (start.folder.empty()) {
        const auto last = lastFolder_.find(kindOf(options));
        start.folder = last != lastFolder_.end() ? last->second : proposed.parent_path().string();
    }
    return start;
}

void DialogFolders::chosen(const FileDialogOptions& options, const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty()) lastFolder_[kindOf(options)] = folder;
}

std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt)
{
    const std::string extension = withoutDot(defaultExt);
    if (path.empty() || extension.empty()) return path;
    if (!std::filesystem::path(path).extension().empty()) return path;
    return path + "." + extension;
}

std::string ChosenPath(const std::string& typed, const std::string& defaultExt, bool opening)
{
    if (opening) {
        std::error_code error;
        if (std::filesystem::is_regular_file(typed, error)) return typed;
    }
    return WithDefaultExtension(typed, defaultExt);
}

} // namespace orvik
