#pragma once
// "A1"-style addresses, checked strictly: a sheet name, a named range or "$" are not accepted,
// so both backends understand exactly the same texts.
#include <string>

namespace orvik {

// Zero-based corners, first <= last.
struct CellRange {
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;

    bool isOneCell() const { return firstColumn == lastColumn && firstRow == lastRow; }
    bool operator==(const CellRange&) const = default;
};

// One cell ("f57" is read as "F57") or two corners in any order; raises ESpreadsheetError.
CellRange ParseRange(const std::string& address);
// Like ParseRange, and the range must be one cell.
CellRange ParseCell(const std::string& address);
// The normal form: "F57", or "C16:J22" with the top-left corner first.
std::string FormatRange(const CellRange& range);

} // namespace orvik
