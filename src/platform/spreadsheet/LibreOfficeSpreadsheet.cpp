#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"

#include "platform/spreadsheet/LibreOfficeModule.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"

namespace orvik {

LibreOfficeLauncher::LibreOfficeLauncher(LibreOfficeOptions options) : options_(std::move(options)) {}

LibreOfficeLauncher::~LibreOfficeLauncher() = default;

std::unique_ptr<Spreadsheet> LibreOfficeLauncher::start()
{
    if (!loaded_) {
        const LibreOfficeFactory factory = LoadLibreOfficeModule(LibreOfficeModuleCandidates());
        if (factory == nullptr) throw ESpreadsheetNotInstalled();
        loaded_.reset(factory(options_));
    }
    return loaded_->start();
}

} // namespace orvik
