#pragma once
// A worksheet of a workbook open in LibreOffice Calc.
#include "platform/spreadsheet/Spreadsheet.h"

#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/uno/Reference.hxx>

namespace orvik {

class LibreOfficeWorksheet : public Worksheet {
public:
    LibreOfficeWorksheet(css::uno::Reference<css::sheet::XSpreadsheetDocument> document,
                         css::uno::Reference<css::sheet::XSpreadsheet> sheet, std::string name);

    const std::string& name() const override { return name_; }
    CellValue value(const std::string& cell) override;
    void setText(const std::string& cell, const std::string& text) override;
    void setNumber(const std::string& cell, double number) override;
    void centre(const std::string& range) override;
    void setBold(const std::string& range) override;
    void setFontSize(const std::string& range, double points) override;
    void setBorder(const std::string& range, BorderEdge edge, BorderLine line) override;
    void setTextFormat(const std::string& range) override;
    void copyCell(const std::string& from, const std::string& to) override;

private:
    css::uno::Reference<css::sheet::XSpreadsheetDocument> document_;
    css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
    std::string name_;
};

} // namespace orvik
