#pragma once
// The spreadsheet layer on LibreOffice Calc: each start runs a private headless instance. This is
// what the module's factory hands the program.
#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"

namespace orvik {

class CalcLauncher : public SpreadsheetLauncher {
public:
    // An empty program folder in the options means the LibreOffice the module was built for.
    explicit CalcLauncher(LibreOfficeOptions options);
    std::unique_ptr<Spreadsheet> start() override;

private:
    LibreOfficeOptions options_;
};

} // namespace orvik
