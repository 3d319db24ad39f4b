#pragma once
// The program's name and version: the main window's caption, the first part of every message
// box caption, the splash and about windows and the printout footers.
#include <string>

namespace orvik {

inline const std::string nazwaProgramu = "ORVIK";
inline const std::string wersjaProgramu = "3.2.1";

} // namespace orvik
