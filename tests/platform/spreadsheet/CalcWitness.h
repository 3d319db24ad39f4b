#pragma once
// LibreOffice used directly over UNO, beside the layer under test: it makes the audit workbooks
// the tests work on and reads back what a saved file really holds, independent of the layer.
#include "platform/libreoffice/LibreOfficeProcess.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvik::test {

// What a cell of a stored file holds and how it looks.
struct CellFacts {
    CellValue value;
    bool bold = false;
    bool italic = false;
    double size = 0;
    bool centred = false;
    std::string numberFormat;
    // Outer line widths in 1/100 mm; 0 means no line.
    int left = 0;
    int top = 0;
    int bottom = 0;
    int right = 0;
};

// The words of A1 of "zał_w1" in every workbook made here.
inline const std::string auditTitle = "Świadectwo – zażółć gęślą jaźń";
inline constexpr double auditPage = 3;

// One sheet of a test workbook: its name, whether it is shown, the texts of A1 and the number of L1.
struct SheetDescription {
    std::string name;
    bool visible = true;
    std::string a1;
    std::optional<double> l1;
};

// A workbook described one sheet a line, in workbook order: "name;visible 1/0;A1 text;L1 number"
// (an empty L1 leaves the cell empty); blank lines and lines starting with # are skipped.
std::vector<SheetDescription> ReadWorkbookDescription(const std::filesystem::path& csv);

class CalcWitness {
public:
    CalcWitness();

    // An .xls (the "MS Excel 97" filter) with the sheets "zał_stan_istn", "zał_w1" and a hidden
    // "zał_w2"; on "zał_w1": A1 auditTitle, L1 auditPage, B1 the formula =L1*2, B2 ="ab"&"c",
    // F57 italic.
    void makeAuditWorkbook(const std::filesystem::path& file);
    // An .xls ("MS Excel 97") with these sheets in this order.
    void makeWorkbook(const std::filesystem::path& file, const std::vector<SheetDescription>& sheets);

    std::map<std::string, CellFacts> inspect(const std::filesystem::path& file, const std::string& sheet,
                                             const std::vector<std::string>& cells);

private:
    LibreOfficeProcess process_;
};

} // namespace orvik::test
