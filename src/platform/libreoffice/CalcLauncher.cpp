#include "platform/libreoffice/CalcLauncher.h"

#include "platform/libreoffice/LibreOfficeProcess.h"
#include "platform/libreoffice/LibreOfficeWorkbook.h"

namespace orvik {
namespace {

class LibreOfficeSpreadsheet : public Spreadsheet {
public:
    explicit LibreOfficeSpreadsheet(const LibreOfficeOptions& options)
        : process_(options.programFolder, options.startTimeout, options.whileStarting), replace_(options.replaceWorkbook)
    {
    }

    std::unique_ptr<Workbook> open(const std::string& path) override
    {
        return std::make_unique<LibreOfficeWorkbook>(process_, path, replace_);
    }
    void quit() override { process_.quit(); }

private:
    LibreOfficeProcess process_;
    WorkbookReplacer replace_;
};

} // namespace

CalcLauncher::CalcLauncher(LibreOfficeOptions options) : options_(std::move(options))
{
    if (options_.programFolder.empty()) options_.programFolder = LibreOfficeProgramFolder();
}

std::unique_ptr<Spreadsheet> CalcLauncher::start()
{
    return std::make_unique<LibreOfficeSpreadsheet>(options_);
}

} // namespace orvik
