#include "platform/services/InstallDirectory.h"

#include "platform/base/Errors.h"
#include "platform/base/ExecutableDir.h"
#include "platform/base/OpisBledu.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/TypedFile.h"
#include "platform/services/ProgramInfo.h"

#include <QStandardPaths>

#include <algorithm>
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

// The shipped data are catalogues, tables and pictures; nothing of them comes near this.
constexpr std::uintmax_t MaxShippedFileBytes = std::uintmax_t(64) << 20;

void createFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw EInOutError("Nie można utworzyć folderu \"" + folder.string() + "\": " + OpisBleduSystemu(error.value()) + ".");
}

bool isRegularFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::uintmax_t sizeOr0(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

// A user's file is filled from the shipped one when missing, or when it is an empty catalogue the
// user did not empty (a first start that found no shipped catalogue, a copy cut short) while the
// shipped one holds something.
bool needsCopy(const fs::path& shippedFile, const fs::path& target)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(target, error))) return true;
    return isRegularFile(target) && sizeOr0(target) == 0 && sizeOr0(shippedFile) > 0
           && !fs::exists(fs::symlink_status(EmptiedByUserMarker(target), error));
}

void copyMissingFiles(const fs::path& shipped, const fs::path& user)
{
    createFolder(user);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(shipped, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path target = user / entry->path().lexically_relative(shipped);
        std::error_code kindError;
        if (entry->is_directory(kindError)) {
            createFolder(target);
        } else if (entry->is_regular_file(kindError) && needsCopy(entry->path(), target)) {
            ReplaceFileSafely(target, ReadRegularFile(entry->path(), MaxShippedFileBytes));
        }
    }
    if (error) throw EInOutError("Nie można odczytać folderu \"" + shipped.string() + "\": " + OpisBleduSystemu(error.value()) + ".");
}

} // namespace

InstallLocations DefaultInstallLocations()
{
    InstallLocations locations;
    // The same folder AppDataLocation gives an application named ORVIK, whatever names the
    // application object carries.
    locations.userDataDir = environmentPath("ORVIK_DATA_DIR").value_or(
        fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / nazwaProgramu);
    // A folder named explicitly is the only one: an installation that names a missing folder is
    // a broken installation, not one to be mended from elsewhere.
    if (auto shipped = environmentPath("ORVIK_SHIPPED_DATA")) {
        locations.shippedDataCandidates.push_back(*shipped);
        return locations;
    }
    const fs::path binaries = ExecutableDir();
    locations.shippedDataCandidates.push_back((binaries / ".." / "share" / "orvik").lexically_normal());
    locations.shippedDataCandidates.push_back(binaries / "data");
#ifdef ORVIK_BUILD_DATA_DIR
    locations.shippedDataCandidates.push_back(ORVIK_BUILD_DATA_DIR);
#endif
    return locations;
}

std::optional<fs::path> FindShippedData(const std::vector<fs::path>& candidates, const std::vector<fs::path>& requiredFiles)
{
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (!fs::is_directory(candidate, error)) continue;
        if (std::all_of(requiredFiles.begin(), requiredFiles.end(),
                        [&](const fs::path& file) { return isRegularFile(candidate / file); }))
            return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> PrepareProgramDirectory(const InstallLocations& locations)
{
    const std::optional<fs::path> shipped = FindShippedData(locations.shippedDataCandidates, locations.requiredFiles);
    if (!shipped) return std::nullopt;
    std::error_code error;
    // Running straight from the shipped folder (a development setup) needs no copy.
    if (!fs::equivalent(*shipped, locations.userDataDir, error)) copyMissingFiles(*shipped, locations.userDataDir);
    return locations.userDataDir;
}

} // namespace orvik
