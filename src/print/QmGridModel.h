#pragma once
// What a grid printer reads of a table: its cells, the column widths and row heights in screen
// pixels of the grid, the fixed rows and columns and their colour. The platform's string grid is
// adapted to it; TQmPlainGrid holds a table in memory.
#include "print/QmDrawTools.h"

#include <string>
#include <vector>

namespace orvik {

class TQmGridModel {
public:
    virtual ~TQmGridModel() = default;

    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    // Columns and rows from 0; an empty text for a cell never written.
    virtual std::string Cell(int col, int row) const = 0;
    virtual int ColWidth(int col) const = 0;  // pixels
    virtual int RowHeight(int row) const = 0; // pixels
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual TQmColor FixedColor() const = 0;
};

// A table in memory: columns 64 pixels wide and rows 24 high at first, one fixed row and column.
class TQmPlainGrid : public TQmGridModel {
public:
    TQmPlainGrid(int cols, int rows);

    int ColCount() const override { return static_cast<int>(colWidths_.size()); }
    int RowCount() const override { return static_cast<int>(rowHeights_.size()); }
    std::string Cell(int col, int row) const override;
    int ColWidth(int col) const override { return colWidths_.at(col); }
    int RowHeight(int row) const override { return rowHeights_.at(row); }
    int FixedCols() const override { return fixedCols_; }
    int FixedRows() const override { return fixedRows_; }
    TQmColor FixedColor() const override { return fixedColor_; }

    // Cells outside the table are refused with std::out_of_range.
    void SetCell(int col, int row, std::string text);
    void SetColWidth(int col, int pixels) { colWidths_.at(col) = pixels; }
    void SetRowHeight(int row, int pixels) { rowHeights_.at(row) = pixels; }
    void SetFixed(int cols, int rows);
    void SetFixedColor(TQmColor color) { fixedColor_ = color; }

private:
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    std::vector<std::vector<std::string>> cells_; // [row][col]
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    TQmColor fixedColor_ = 12632256;
};

} // namespace orvik
