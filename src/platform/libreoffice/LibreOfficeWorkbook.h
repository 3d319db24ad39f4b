#pragma once
// A workbook open in a private LibreOffice instance. Saving stores a copy in the instance's
// private folder, in the format the workbook was opened in, and then puts it over the workbook's
// file through the safe replace: a failure at any step leaves the file as it was.
#include "platform/libreoffice/LibreOfficeWorksheet.h"
#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"

#include <com/sun/star/lang/XComponent.hpp>

#include <map>
#include <memory>

namespace orvik {

class LibreOfficeProcess;

class LibreOfficeWorkbook : public Workbook {
public:
    // Opens the file in the instance; raises EWorkbookOpenFailed.
    LibreOfficeWorkbook(LibreOfficeProcess& process, const std::filesystem::path& file, WorkbookReplacer replace);
    ~LibreOfficeWorkbook() override;

    std::vector<SheetEntry> sheets() override;
    Worksheet& worksheet(const std::string& name) override;
    void save() override;
    void close() override;

private:
    css::uno::Reference<css::sheet::XSpreadsheetDocument> document() const;

    LibreOfficeProcess& process_;
    std::filesystem::path file_;
    WorkbookReplacer replace_;
    css::uno::Reference<css::lang::XComponent> component_;
    std::string filterName_;
    std::map<std::string, std::unique_ptr<LibreOfficeWorksheet>> worksheets_;
};

} // namespace orvik
