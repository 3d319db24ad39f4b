#pragma once
// The spreadsheet for the export's tests. Workbooks live in memory under their paths; every call
// is written as one line of text, in order, so a test compares what was done with what should be:
//   start | open <path> | sheets | worksheet <name> | value <sheet>!<cell>
//   text <sheet>!<cell> "<text>" | number <sheet>!<cell> <number>
//   centre <sheet>!<range> | bold <sheet>!<range> | size <sheet>!<range> <points>
//   border <sheet>!<range> left|top|bottom|right thin|none | format <sheet>!<range> @
//   copy <sheet>!<cell> <sheet>!<cell> | save | close | quit
// A workbook opened is a copy: writes reach the stored workbook only through save. Values are
// kept; formats are only recorded. The launcher must outlive everything it starts.
#include "platform/spreadsheet/Spreadsheet.h"

#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

class RecordingSpreadsheet : public SpreadsheetLauncher {
public:
    struct Sheet {
        std::string name;
        bool visible = true;
        std::map<std::string, CellValue> cells;  // by normal address ("L1")
    };

    void addWorkbook(const std::string& path, std::vector<Sheet> sheets);
    // A cell of the workbook as last stored (added or saved).
    CellValue storedValue(const std::string& path, const std::string& sheet, const std::string& cell) const;

    // The first call whose line starts with this prefix records its line and then raises the
    // error, e.g. failOn("start", std::make_exception_ptr(ESpreadsheetNotInstalled())).
    void failOn(const std::string& linePrefix, std::exception_ptr error);

    const std::vector<std::string>& lines() const { return lines_; }

    std::unique_ptr<Spreadsheet> start() override;

    // Used by the fake's own objects.
    void record(const std::string& line);
    std::vector<Sheet>& stored(const std::string& path);
    bool knows(const std::string& path) const { return workbooks_.count(path) != 0; }

private:
    std::map<std::string, std::vector<Sheet>> workbooks_;
    std::vector<std::pair<std::string, std::exception_ptr>> failures_;
    std::vector<std::string> lines_;
};

} // namespace orvik
