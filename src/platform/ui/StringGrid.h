#pragma once
// A grid of text cells, Cells(col, row). Fixed rows and columns at the top and left hold
// captions and cannot be chosen or edited. With Editing on, the user edits a cell in place and
// every keystroke reaches Cells at once, not only when the editor closes, and runs OnSetEditText;
// the in-place editor is part of the grid for OnEnter and OnExit. Writing a cell, Col or Row from
// code runs nothing; a cell, Col or Row outside the grid raises EInvalidGridOperation.
// A click on a cell, or a move of the current cell by the keyboard, runs OnClick once the move is
// done (also when OnSelectCell refused it); a double click runs OnDblClick. With RowSelect the
// whole current row is marked and no cell is edited in place.
// The grid keeps its cells, sizes and current cell itself; Qt's view of them is made the first
// time the grid is shown (a window holds many grids the user never sees), in the control's widget,
// which it fills.
#include "platform/ui/WinControl.h"

#include <functional>
#include <string>
#include <vector>

class QTableView;

namespace orvik {

class GridModel;
class GridEditing;

class TStringGrid : public TWinControl {
public:
    TStringGrid(TWinControl* parent, const std::string& name);
    ~TStringGrid() override;

    int ColCount() const { return colCount_; }
    void SetColCount(int count);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);
    // The colour of the fixed cells, kept for whoever prints the grid.
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color) { fixedColor_ = color; }

    // Pixels.
    int DefaultColWidth() const;
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const;
    // The frame's width on each side: a grid as high as its rows plus twice this shows no strip
    // under its last row.
    int BorderWidth() const;
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);

    bool Editing() const { return editing_; }
    void SetEditing(bool editing);
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool rowSelect);

    // "" outside the grid.
    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);
    // Every cell "", as SetCells would make each.
    void ClearCells();

    // The current cell.
    int Col() const { return col_; }
    void SetCol(int col);
    int Row() const { return row_; }
    void SetRow(int row);

    // The user clicks a cell: moves to it (OnSelectCell may refuse it), then OnClick.
    void UserSelectCell(int col, int row);
    // The user double-clicks the current cell.
    void UserDblClick();
    // The user moves to a cell and types text over it in the in-place editor, which stays open.
    void UserEditCell(int col, int row, const std::string& text);

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    // The user changed the text of cell (col, row) in the editor; the cell holds it already.
    std::function<void(int col, int row, const std::string& text)> OnSetEditText;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    bool TabStopWithoutWidget() const override { return true; }

private:
    friend class GridModel;
    friend class GridEditing;
    void Resize(int cols, int rows);
    void PokazZaznaczenie();
    void CheckCell(int col, int row) const;
    bool IsFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }
    void ShowCurrent();
    void ApplyEditTriggers();
    void Click();
    // Qt moved the current cell to (col, row) at the user's wish.
    void CurrentMovedByUser(int col, int row);
    void EditorTyped(int col, int row, const std::string& text);
    // Qt's view of the grid, made on first use.
    QTableView& View();
    // Bring the view, once made, in step with the state: for a setter and for the view made late.
    void ApplySizes();
    void ShowColWidths();
    void ShowRowHeights();
    void ShowColWidth(int col);
    void ShowRowHeight(int row);
    void ShowSelectionBehavior();
    void ShowCell(int col, int row);
    void ResetModel(const std::function<void()>& change);

    QTableView* view_ = nullptr;
    GridModel* model_ = nullptr;
    GridEditing* delegate_ = nullptr;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
    int colCount_ = 0;
    int rowCount_ = 0;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    TColor fixedColor_ = clSilver;
    int col_ = 1;
    int row_ = 1;
    bool editing_ = false;
    bool rowSelect_ = false;
    bool movingCurrent_ = false;
    // Between a mouse press on the cells and Qt's report of it.
    bool mousePressing_ = false;
};

} // namespace orvik
