#pragma once
// Finding and loading the LibreOffice module: a shared library beside the program that holds
// everything that talks to LibreOffice and needs its libraries. It is loaded once and stays
// loaded: the libraries it brings keep state for the whole process.
#include <filesystem>
#include <vector>

namespace orvik {

class SpreadsheetLauncher;
struct LibreOfficeOptions;

// The module's one exported function: a new launcher, which the caller owns.
using LibreOfficeFactory = SpreadsheetLauncher* (*)(const LibreOfficeOptions&);
inline constexpr const char* LibreOfficeFactoryName = "orvik_libreoffice_launcher";

// Where the module is looked for, in order: only the file $ORVIK_LIBREOFFICE_MODULE names when
// it is set (tests make the module unloadable with it); else beside the program, in an
// installation's lib/orvik, and in development builds the build tree's own module.
std::vector<std::filesystem::path> LibreOfficeModuleCandidates();

// The factory of the first candidate that loads with every library it needs and exports it;
// nullptr when none does.
LibreOfficeFactory LoadLibreOfficeModule(const std::vector<std::filesystem::path>& candidates);

} // namespace orvik
