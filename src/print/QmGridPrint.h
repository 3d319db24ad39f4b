#pragma once
// Grid printers: a table laid out row by row on the pages of a preview, from a point of the
// current page. Column widths come from the data (scaled to a given total width), rows grow to
// their wrapped text, fixed cells have their own font and colour, lines run between the cells, a
// frame closes the part of the table on each page, and a table that runs on repeats its first
// row at the top of the next page.
#include "print/QmComponents.h"
#include "print/QmDrawTools.h"
#include "print/QmPreview.h"
#include "print/QmTypes.h"

#include <bitset>
#include <functional>
#include <string>
#include <vector>

namespace orvik {

class TQmCanvas;
class TQmGridModel;

enum TQmGridOption : int { qmVertLine, qmHorzLine, qmFixedRowPerPage, qmFixedCells3D, qmGridBorder };
// qmFixedRowPerPage and qmFixedCells3D are kept with the options and change nothing.
using TQmGridOptions = std::bitset<5>;

class TQmAbstractGridPrint : public TQmComponent, private TQmPreviewObserver {
public:
    using TRowEvent = std::function<void(TQmAbstractGridPrint& sender, int row)>;
    using TProgressEvent = std::function<void(TQmAbstractGridPrint& sender, long double percent)>;
    using TFinishEvent = std::function<void(TQmAbstractGridPrint& sender, TQmValue& yPos)>;
    using TCellAlignmentEvent = std::function<void(TQmAbstractGridPrint& sender, int col, int row,
                                                   TQmAlignment& alignment, TQmVertAlignment& vertAlignment)>;
    using TLengthEvent = std::function<void(TQmAbstractGridPrint& sender, int index, TQmValue& length)>;
    using TNewPageEvent = std::function<void(TQmAbstractGridPrint& sender, TQmValue& topMargin, TQmValue& bottomMargin)>;

    TQmAbstractGridPrint();
    ~TQmAbstractGridPrint() override;
    TQmAbstractGridPrint(const TQmAbstractGridPrint&) = delete;
    TQmAbstractGridPrint& operator=(const TQmAbstractGridPrint&) = delete;

    // Lines between the cells and the frame.
    TQmColor CellPenColor = 0;
    TQmAlignment DefaultCellAlignment = TQmAlignment::LeftJustify;
    TQmVertAlignment DefaultCellVertAlignment = qmTop;
    // Arial 8 for both at first.
    TQmDrawFont& Font() { return font_; }
    TQmDrawFont& FixedCellFont() { return fixedCellFont_; }
    // Lines between columns and rows and a frame per page at first.
    TQmGridOptions GridOptions;
    // No cell backgrounds.
    bool Monochrome = false;
    // Cell texts wrap at blanks; rows are measured wrapped.
    bool WordWrap = false;
    // Rows grow to their tallest cell text.
    bool AutoRowHeight = true;

    TQmPreview* Preview() const { return preview_; }
    // Also sets the bottom margin: the preview's footer band and its bottom page margin.
    void SetPreview(TQmPreview* preview);
    // Where a continuation page starts; each print sets it to its Y.
    TQmValue& TopMargin() { return topMargin_; }
    // The band above the page's bottom the table leaves free besides the footer.
    TQmValue& BottomMargin() { return bottomMargin_; }

    TRowEvent BeforeDrawRow;
    TRowEvent AfterDrawRow;
    TProgressEvent OnDrawProgress;
    TFinishEvent OnFinishGrid;
    TCellAlignmentEvent OnGetCellAlignment;
    // Once per column at the start of a print; 0 drops the column.
    TLengthEvent OnGetColWidth;
    // Each time a row's height is computed; 0 hides a row whose cells are all empty.
    TLengthEvent OnGetRowHeight;
    TNewPageEvent OnGridNewPage;

    // The table with its top-left corner at (x, y) of the current page, width wide (0 keeps the
    // data's widths). Without a preview, data or column widths the error is shown and nothing is
    // printed.
    void Print(TQmMeasurement measurement, long double x, long double y, long double width);
    // Fills the cell with the canvas brush and places its text; OnDrawCell handlers call it.
    // While rows are measured (Measuring) it only measures the text in the canvas font.
    void DefaultDrawCell(TQmValueRect& rect, int col, int row);
    bool Measuring() const { return measuring_; }
    // The printed width of a column.
    long double ColWidth(int col, TQmMeasurement measurement) const;
    // The height a row prints in when the table is printed width wide (0 keeps the data's widths);
    // 0 without a preview or data.
    long double RowHeight(int row, TQmMeasurement measurement, long double width);
    // The lowest y a row may reach on a page: the paper less the footer band and the bottom margin.
    long double BottomLimit(TQmMeasurement measurement) const;
    // The data's column widths added up, before scaling.
    const TQmValue& TotalGridWidth();

protected:
    virtual bool HasGrid() const = 0;
    virtual std::string GetCellText(int col, int row) = 0;
    virtual int GetColCount() = 0;
    virtual long double GetGridColWidth(int col) = 0; // inches
    virtual long double GetGridRowHeight(int row) = 0; // inches
    virtual TQmColor GetFixedColor() = 0;
    virtual int GetRowCount() = 0;
    virtual bool IsFixedCell(int col, int row) = 0;
    virtual bool HasDrawCellHandler() const = 0;
    virtual void DoDrawCell(int col, int row, TQmValueRect& rect) = 0;
    // A print starts: data read and kept for one print is read again.
    virtual void PrintStarted() {}

    virtual long double GetRowHeight(int row);
    virtual void RowFinished(int) {}
    virtual void CalcColWidths();
    virtual void DrawGridBorder(const TQmRect& lastRow);
    virtual void DrawRow(const TQmRect& rowRect, int row);
    virtual void StartNewPage();

    TQmCanvas& canvas() const;

private:
    void PreviewMessage(TQmPreviewMessage) override {}
    void PreviewDestroyed() override { preview_ = nullptr; }
    // The canvas font and brush a cell is drawn with before any handler changes them.
    void prepareCell(int col, int row);
    // The height of the cell's wrapped text in the canvas font, kept when it is the largest yet.
    void measureCell(int col, int row, long double width);
    bool fitCellFont(const std::string& text, long double cellWidth);
    // The scale and the printed column widths of a table width wide; false (and the error
    // shown) when the columns have no width.
    bool layColumns(TQmMeasurement measurement, long double width);
    void placeRow(int row, long double height);

    TQmDrawFont font_;
    TQmDrawFont fixedCellFont_;
    TQmPreview* preview_ = nullptr;
    TQmValue topMargin_;
    TQmValue bottomMargin_;
    TQmValue totalGridWidth_;
    std::vector<long double> colWidths_; // inches
    long double printedWidth_ = 0;
    long double scale_ = 1;
    TQmPoint cursor_;
    TQmPoint partStart_;
    int rowsInPart_ = 0;
    TQmRect lastRow_;
    TQmValueRect cellRect_;
    bool measuring_ = false;
    long double measuredHeight_ = 0;
};

// A grid printer of a grid model, widths and heights in the grid's pixels at 96 per inch.
class TQmGridPrint : public TQmAbstractGridPrint {
public:
    using TDrawCellEvent =
        std::function<void(TQmGridPrint& sender, int col, int row, TQmValueRect& rect, TQmCanvas& canvas)>;

    std::string ClassName() const override { return "TQmGridPrint"; }

    TQmGridModel* Grid() const { return grid_; }
    void SetGrid(TQmGridModel* grid) { grid_ = grid; }
    // Draws a cell instead of the default drawing (which it may call).
    TDrawCellEvent OnDrawCell;

protected:
    bool HasGrid() const override { return grid_ != nullptr; }
    std::string GetCellText(int col, int row) override;
    int GetColCount() override;
    long double GetGridColWidth(int col) override;
    long double GetGridRowHeight(int row) override;
    TQmColor GetFixedColor() override;
    // Read once per print.
    int GetRowCount() override;
    bool IsFixedCell(int col, int row) override;
    bool HasDrawCellHandler() const override { return static_cast<bool>(OnDrawCell); }
    void DoDrawCell(int col, int row, TQmValueRect& rect) override;
    void PrintStarted() override { rowCount_ = -1; }

private:
    TQmGridModel* grid_ = nullptr;
    int rowCount_ = -1;
};

} // namespace orvik
