#include "platform/services/InstallDirectory.h"

#include "platform/base/Errors.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/TypedFile.h"
#include "platform/services/ProgramInfo.h"

#include <QStandardPaths>

#include <cstdlib>

namespace orvik {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

fs::path executableDir()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : executable.parent_path();
}

void createFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw EInOutError("Nie można utworzyć folderu \"" + folder.string() + "\": " + error.message() + ".");
}

void copyMissingFiles(const fs::path& shipped, const fs::path& user)
{
    createFolder(user);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(shipped, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path target = user / entry->path().lexically_relative(shipped);
        if (entry->is_directory()) {
            createFolder(target);
        } else if (entry->is_regular_file() && !fs::exists(fs::symlink_status(target))) {
            ReplaceFileSafely(target, ReadWholeFile(entry->path()));
        }
    }
    if (error) throw EInOutError("Nie można odczytać folderu \"" + shipped.string() + "\": " + error.message() + ".");
}

} // namespace

InstallLocations DefaultInstallLocations()
{
    InstallLocations locations;
    // The same folder AppDataLocation gives an application named ORVIK, whatever names the
    // application object carries.
    locations.userDataDir = environmentPath("ORVIK_DATA_DIR").value_or(
        fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / nazwaProgramu);
    if (auto shipped = environmentPath("ORVIK_SHIPPED_DATA")) locations.shippedDataCandidates.push_back(*shipped);
    const fs::path binaries = executableDir();
    locations.shippedDataCandidates.push_back((binaries / ".." / "share" / "orvik").lexically_normal());
    locations.shippedDataCandidates.push_back(binaries / "data");
#ifdef ORVIK_SOURCE_DATA_DIR
    locations.shippedDataCandidates.push_back(ORVIK_SOURCE_DATA_DIR);
#endif
    return locations;
}

std::optional<fs::path> FindShippedData(const std::vector<fs::path>& candidates)
{
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> PrepareProgramDirectory(const InstallLocations& locations)
{
    const std::optional<fs::path> shipped = FindShippedData(locations.shippedDataCandidates);
    if (!shipped) return std::nullopt;
    std::error_code error;
    // Running straight from the shipped folder (a development setup) needs no copy.
    if (!fs::equivalent(*shipped, locations.userDataDir, error)) copyMissingFiles(*shipped, locations.userDataDir);
    return locations.userDataDir;
}

} // namespace orvik
