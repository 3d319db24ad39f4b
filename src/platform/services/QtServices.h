#pragma once
#include <string>

namespace orvik {

// Installs the desktop implementations of every service; help pages are looked up in
// katalogProgramu.
void InstallQtServices(const std::string& katalogProgramu);

} // namespace orvik
