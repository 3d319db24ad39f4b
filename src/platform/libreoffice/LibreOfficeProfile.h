#pragma once
// The private user profile of one LibreOffice instance: a fresh temporary folder, so the user's
// own profile, settings and running instance are never touched. Removed by the destructor.
#include <filesystem>
#include <string>

namespace orvik {

// The installed version as the configuration names it ("7.4"), read from the installation's
// share/registry/main.xcd beside the program folder; empty when it cannot be read.
std::string InstalledLibreOfficeVersion(const std::filesystem::path& programFolder);

class LibreOfficeProfile {
public:
    // Creates the folder under the system's temporary folder. With the installed version the
    // profile is marked as already used by it: a fresh profile otherwise runs the graphics
    // self-tests at start (seconds). Document lock files are switched off: the workbook's
    // folder gets no leftovers.
    explicit LibreOfficeProfile(const std::string& installedVersion);
    ~LibreOfficeProfile();
    LibreOfficeProfile(const LibreOfficeProfile&) = delete;
    LibreOfficeProfile& operator=(const LibreOfficeProfile&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // The last part of the folder's name: unique among the running instances.
    std::string uniqueName() const { return folder_.filename().string(); }
    // Where LibreOffice keeps its settings (-env:UserInstallation).
    std::filesystem::path installation() const { return folder_ / "profile"; }
    // HOME, the XDG folders and TMPDIR of the instance.
    std::filesystem::path home() const { return folder_ / "home"; }
    std::filesystem::path temporary() const { return folder_ / "tmp"; }

private:
    std::filesystem::path folder_;
};

} // namespace orvik
