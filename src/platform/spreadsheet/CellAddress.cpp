#include "platform/spreadsheet/CellAddress.h"

#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace orvik {
namespace {

// The largest sheet the backends know: columns A to XFD, rows 1 to 1048576.
constexpr int columnCount = 16384;
constexpr int rowCount = 1048576;

struct Cell {
    int column;
    int row;
};

std::optional<Cell> parseCell(const std::string& text)
{
    std::size_t i = 0;
    long column = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) && i < 3) {
        column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
        ++i;
    }
    if (i == 0 || i == text.size() || text[i] == '0') return std::nullopt;
    long row = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])) || row > rowCount) return std::nullopt;
        row = row * 10 + (text[i] - '0');
    }
    if (column > columnCount || row > rowCount) return std::nullopt;
    return Cell{static_cast<int>(column - 1), static_cast<int>(row - 1)};
}

std::string formatCell(int column, int row)
{
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}

[[noreturn]] void refuse(const std::string& address)
{
    throw ESpreadsheetError("Nieprawidłowy adres komórki: \"" + address + "\".");
}

} // namespace

CellRange ParseRange(const std::string& address)
{
    const std::size_t colon = address.find(':');
    const auto first = parseCell(address.substr(0, colon));
    const auto last = colon == std::string::npos ? first : parseCell(address.substr(colon + 1));
    if (!first || !last) refuse(address);
    return {std::min(first->column, last->column), std::min(first->row, last->row),
            std::max(first->column, last->column), std::max(first->row, last->row)};
}

CellRange ParseCell(const std::string& address)
{
    const CellRange range = ParseRange(address);
    if (!range.isOneCell()) refuse(address);
    return range;
}

std::string FormatRange(const CellRange& range)
{
    const std::string first = formatCell(range.firstColumn, range.firstRow);
    if (range.isOneCell()) return first;
    return first + ":" + formatCell(range.lastColumn, range.lastRow);
}

} // namespace orvik
