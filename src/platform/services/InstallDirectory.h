#pragma once
// The program's directory (katalogProgramu). Each user has their own copy of the shipped data
// folder, because the program writes into its catalogues: on every start the files the user's
// copy lacks are copied from the shipped folder, and files already there are never overwritten,
// with one exception: a catalogue left empty by something other than the user's own deletions
// (see EmptiedByUserMarker) is filled from the shipped one again.
#include <filesystem>
#include <optional>
#include <vector>

namespace orvik {

struct InstallLocations {
    std::filesystem::path userDataDir;
    // Tried in this order; the first existing folder is the shipped data.
    std::vector<std::filesystem::path> shippedDataCandidates;
    // The files without which the shipped folder is no installation (the catalogues the program
    // cannot work without), relative to it.
    std::vector<std::filesystem::path> requiredFiles;
};

// The user's data directory is $ORVIK_DATA_DIR or "ORVIK" in the XDG data home; the shipped data
// is $ORVIK_SHIPPED_DATA when set, else looked for in <executable dir>/../share/orvik,
// <executable dir>/data and, in development builds, the data folder the build makes.
InstallLocations DefaultInstallLocations();

// The first candidate folder holding every required file as a regular file.
std::optional<std::filesystem::path> FindShippedData(const std::vector<std::filesystem::path>& candidates,
                                                     const std::vector<std::filesystem::path>& requiredFiles = {});

// The user's data directory with every missing shipped file copied into it, or nothing when no
// shipped data with the required files is found; nothing is written then. A failed copy raises EInOutError and leaves no
// half-written file behind: the next start copies what is still missing.
std::optional<std::filesystem::path> PrepareProgramDirectory(const InstallLocations& locations);

} // namespace orvik
