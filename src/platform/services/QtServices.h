#pragma once
#include <string>

namespace orvik {

// Installs the desktop implementations of every service (LibreOffice Calc as the spreadsheet) but help, which needs the program's
// directory: the start-up installs it once that is known (InstallQtHelp).
void InstallQtServices();
void InstallQtHelp(const std::string& katalogProgramu);

} // namespace orvik
