#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"

#include "platform/spreadsheet/LibreOfficeProcess.h"
#include "platform/spreadsheet/LibreOfficeWorkbook.h"

namespace orvik {
namespace {

class LibreOfficeSpreadsheet : public Spreadsheet {
public:
    explicit LibreOfficeSpreadsheet(const LibreOfficeOptions& options)
        : process_(options.programFolder, options.startTimeout), replace_(options.replaceWorkbook)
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

std::unique_ptr<Spreadsheet> LibreOfficeLauncher::start()
{
    return std::make_unique<LibreOfficeSpreadsheet>(options_);
}

} // namespace orvik
