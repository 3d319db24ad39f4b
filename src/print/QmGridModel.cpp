#include "print/QmGridModel.h"

#include <stdexcept>

namespace orvik {

TQmPlainGrid::TQmPlainGrid(int cols, int rows)
    : colWidths_(cols, 64), rowHeights_(rows, 24), cells_(rows, std::vector<std::string>(cols))
{
}

std::string TQmPlainGrid::Cell(int col, int row) const { return cells_.at(row).at(col); }

void TQmPlainGrid::SetCell(int col, int row, std::string text) { cells_.at(row).at(col) = std::move(text); }

void TQmPlainGrid::SetFixed(int cols, int rows)
{
    fixedCols_ = cols;
    fixedRows_ = rows;
}

} // namespace orvik
