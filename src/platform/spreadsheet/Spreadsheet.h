#pragma once
// The spreadsheet application as the workbook export needs it: a private instance that opens a
// workbook, finds its worksheets, reads and writes cells, formats ranges and saves in place.
// Addresses are "A1"-style texts: one cell ("F57") or two corners ("C16:J22").
// Program code sees only these interfaces; the LibreOffice Calc backend and the recording fake
// implement them. Every failure raises one of the errors of SpreadsheetErrors.h, or EInOutError
// when a save cannot be written.
#include <memory>
#include <string>
#include <vector>

namespace orvik {

// What a cell holds as its value; a formula cell holds its result.
struct CellValue {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::string text;
    double number = 0;

    static CellValue empty() { return {}; }
    static CellValue ofText(std::string text) { return {Kind::Text, std::move(text), 0}; }
    static CellValue ofNumber(double number) { return {Kind::Number, {}, number}; }
    bool operator==(const CellValue&) const = default;
};

enum class BorderEdge { Left, Top, Bottom, Right };
// A continuous thin line, or no line.
enum class BorderLine { Thin, None };

struct SheetEntry {
    std::string name;
    bool visible = true;
    bool operator==(const SheetEntry&) const = default;
};

class Worksheet {
public:
    virtual ~Worksheet() = default;
    virtual const std::string& name() const = 0;

    virtual CellValue value(const std::string& cell) = 0;
    // Always a text cell: "0123" or "1-2" are never turned into a number or a date.
    virtual void setText(const std::string& cell, const std::string& text) = 0;
    virtual void setNumber(const std::string& cell, double number) = 0;

    virtual void centre(const std::string& range) = 0;
    // Bold and upright.
    virtual void setBold(const std::string& range) = 0;
    virtual void setFontSize(const std::string& range, double points) = 0;
    // Only the outer edge of the range on that side; inner lines stay as they are.
    virtual void setBorder(const std::string& range, BorderEdge edge, BorderLine line) = 0;
    // The number format "@": the cells show their contents as text.
    virtual void setTextFormat(const std::string& range) = 0;
    // Value and formatting of one cell into another cell of the same sheet.
    virtual void copyCell(const std::string& from, const std::string& to) = 0;
};

class Workbook {
public:
    // Closes without saving when still open.
    virtual ~Workbook() = default;
    // Every worksheet in the workbook's order.
    virtual std::vector<SheetEntry> sheets() = 0;
    // Looked up by name regardless of letter case; raises EWorksheetNotFound. The worksheet
    // belongs to the workbook.
    virtual Worksheet& worksheet(const std::string& name) = 0;
    // Stores the workbook over its own file, in the format it was opened in. A failure leaves
    // the file as it was.
    virtual void save() = 0;
    // Closes without saving.
    virtual void close() = 0;
};

// One running private instance of the application: never one the user has open.
class Spreadsheet {
public:
    // Quits when still running.
    virtual ~Spreadsheet() = default;
    // Opens a workbook for writing; macros never run and links are never updated.
    // Raises EWorkbookOpenFailed. The workbook must not outlive this instance.
    virtual std::unique_ptr<Workbook> open(const std::string& path) = 0;
    virtual void quit() = 0;
};

class SpreadsheetLauncher {
public:
    virtual ~SpreadsheetLauncher() = default;
    // Starts a private instance; raises ESpreadsheetNotInstalled or ESpreadsheetStartFailed.
    virtual std::unique_ptr<Spreadsheet> start() = 0;
};

} // namespace orvik
