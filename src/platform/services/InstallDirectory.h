#pragma once
// The program's directory (katalogProgramu). Each user has their own copy of the shipped data
// folder, because the program writes into its catalogues: on every start the files the user's
// copy lacks are copied from the shipped folder, and files already there are never overwritten.
#include <filesystem>
#include <optional>
#include <vector>

namespace orvik {

struct InstallLocations {
    std::filesystem::path userDataDir;
    // Tried in this order; the first existing folder is the shipped data.
    std::vector<std::filesystem::path> shippedDataCandidates;
};

// The user's data directory is $ORVIK_DATA_DIR or "ORVIK" in the XDG data home; the shipped data
// is looked for in $ORVIK_SHIPPED_DATA, <executable dir>/../share/orvik, <executable dir>/data
// and, in development builds, the source tree's data folder.
InstallLocations DefaultInstallLocations();

std::optional<std::filesystem::path> FindShippedData(const std::vector<std::filesystem::path>& candidates);

// The user's data directory with every missing shipped file copied into it, or nothing when no
// shipped data is found; nothing is written then. A failed copy raises EInOutError and leaves no
// half-written file behind: the next start copies what is still missing.
std::optional<std::filesystem::path> PrepareProgramDirectory(const InstallLocations& locations);

} // namespace orvik
