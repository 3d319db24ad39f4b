// The one entry of the LibreOffice module: the program loads the module when the export first
// needs a spreadsheet and makes its launcher here.
#include "platform/libreoffice/CalcLauncher.h"
#include "platform/spreadsheet/LibreOfficeModule.h"

extern "C" __attribute__((visibility("default"))) orvik::SpreadsheetLauncher* orvik_libreoffice_launcher(
    const orvik::LibreOfficeOptions& options)
{
    return new orvik::CalcLauncher(options);
}

// The program finds the factory by its name: a mismatch of its type fails to compile here.
static_assert(std::is_same_v<decltype(&orvik_libreoffice_launcher), orvik::LibreOfficeFactory>);
