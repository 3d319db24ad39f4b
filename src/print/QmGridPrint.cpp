#include "print/QmGridPrint.h"

#include "print/QmCanvas.h"
#include "print/QmConst.h"
#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmGridModel.h"
#include "print/QmObjects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orvik {
namespace {

// Grid pixels are screen pixels of the layouts, whatever the screen in use.
constexpr long double GridPixelsPerInch = 96;

// The space between a cell's edge and its text, inches.
constexpr long double CellPadding = 0.025L;

// A word wider than its cell is drawn smaller, down to this size, before it is cut.
constexpr int SmallestCellFontSize = 5;

// The widest of the pieces of a cell text that no line break splits (its words when the text wraps,
// its lines when it does not), or at least a width telling that none is wider than room: only a piece
// whose characters add up to more than room is measured as it is drawn.
long double widestPiece(std::string_view text, bool wordWrap, const TQmDrawFont& font, long double room)
{
    long double widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n' && !(wordWrap && text[end] == ' ')) ++end;
        const std::string piece(text.substr(start, end - start));
        long double width = TextWidthBoundInches(piece, font);
        if (width > room) width = TextExtentInches(piece, font).X;
        widest = std::max(widest, width);
        start = end + 1;
    }
    return widest;
}

// Widths are kept as decimal texts of 15 significant digits.
long double decimal(long double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.15Lg", value);
    return std::strtold(text, nullptr);
}

} // namespace

TQmAbstractGridPrint::TQmAbstractGridPrint()
{
    font_.SetName("Arial");
    font_.SetSize(8);
    fixedCellFont_.Assign(font_);
    GridOptions.set(qmVertLine).set(qmHorzLine).set(qmFixedRowPerPage).set(qmGridBorder);
}

TQmAbstractGridPrint::~TQmAbstractGridPrint()
{
    if (preview_) preview_->DetachNavigator(this);
}

void TQmAbstractGridPrint::SetPreview(TQmPreview* preview)
{
    if (preview_) preview_->DetachNavigator(this);
    preview_ = preview;
    if (!preview_) return;
    // Attached to learn when the preview goes.
    preview_->AttachNavigator(this);
    bottomMargin_.SetAsInches(preview_->Footer().Height(qmInches) + preview_->Margins().Bottom().AsInches());
}

TQmCanvas& TQmAbstractGridPrint::canvas() const { return preview_->Canvas(); }

const TQmValue& TQmAbstractGridPrint::TotalGridWidth()
{
    long double total = 0;
    for (int c = 0; c < GetColCount(); ++c) total += GetGridColWidth(c);
    totalGridWidth_.SetAsInches(total);
    return totalGridWidth_;
}

long double TQmAbstractGridPrint::ColWidth(int col, TQmMeasurement measurement) const
{
    return ConvertValue(colWidths_.at(col), qmInches, measurement);
}

void TQmAbstractGridPrint::Print(TQmMeasurement measurement, long double x, long double y, long double width)
{
    if (!preview_) {
        ShowQmError(ClassName(), "The \"Preview\" property must be set to a TQmPreview component");
        return;
    }
    if (!HasGrid()) {
        ShowQmError(ClassName(), "The \"Grid\" property must be set to a valid grid component\"");
        return;
    }
    PrintStarted();
    if (!layColumns(measurement, width)) return;

    preview_->BeginUpdate();
    try {
        cursor_ = ConvertPoint({x, y}, measurement, qmInches);
        partStart_ = cursor_;
        rowsInPart_ = 0;
        topMargin_.SetAsInches(cursor_.Y);
        canvas().Font().Assign(font_);
        const int rows = GetRowCount();
        for (int r = 0; r < rows; ++r) {
            const long double h = GetRowHeight(r);
            if (BeforeDrawRow) BeforeDrawRow(*this, r);
            // A hidden row takes no room and leaves nothing on the page.
            if (h > 0) {
                if (cursor_.Y + h > BottomLimit(qmInches)) StartNewPage();
                placeRow(r, h);
            }
            if (AfterDrawRow) AfterDrawRow(*this, r);
            if (OnDrawProgress) OnDrawProgress(*this, static_cast<long double>(r + 1) / rows * 100);
            RowFinished(r);
        }
        TQmValue yPos(qmInches, cursor_.Y);
        if (OnFinishGrid) OnFinishGrid(*this, yPos);
        DrawGridBorder(lastRow_);
    } catch (...) {
        preview_->EndUpdate();
        throw;
    }
    preview_->EndUpdate();
}

bool TQmAbstractGridPrint::layColumns(TQmMeasurement measurement, long double width)
{
    const long double total = TotalGridWidth().AsInches();
    if (total <= 0) {
        ShowQmError(ClassName(), "The columns of the grid have no width");
        return false;
    }
    scale_ = width != 0 ? width / ConvertValue(total, qmInches, measurement) : 1;
    CalcColWidths();
    printedWidth_ = 0;
    for (long double w : colWidths_) printedWidth_ += w;
    return true;
}

long double TQmAbstractGridPrint::RowHeight(int row, TQmMeasurement measurement, long double width)
{
    if (!preview_ || !HasGrid()) return 0;
    PrintStarted();
    if (!layColumns(measurement, width)) return 0;
    return ConvertValue(GetRowHeight(row), qmInches, measurement);
}

void TQmAbstractGridPrint::placeRow(int row, long double height)
{
    const TQmRect rect{cursor_.X, cursor_.Y, cursor_.X + printedWidth_, cursor_.Y + height};
    DrawRow(rect, row);
    lastRow_ = rect;
    ++rowsInPart_;
    cursor_.Y += height;
}

long double TQmAbstractGridPrint::BottomLimit(TQmMeasurement measurement) const
{
    const long double inches =
        preview_->PaperDimensions(qmInches).Y - (preview_->Footer().Height(qmInches) + bottomMargin_.AsInches());
    return ConvertValue(inches, qmInches, measurement);
}

void TQmAbstractGridPrint::StartNewPage()
{
    DrawGridBorder(lastRow_);
    if (preview_->CurrentPage() == preview_->PageCount()) preview_->NewPage();
    else preview_->NextPage();
    if (OnGridNewPage) OnGridNewPage(*this, topMargin_, bottomMargin_);
    cursor_ = {partStart_.X, topMargin_.AsInches()};
    partStart_ = cursor_;
    rowsInPart_ = 0;
    const long double h0 = GetRowHeight(0);
    if (h0 > 0) placeRow(0, h0);
}

void TQmAbstractGridPrint::CalcColWidths()
{
    colWidths_.clear();
    for (int c = 0; c < GetColCount(); ++c) {
        TQmValue width(qmInches, GetGridColWidth(c) * scale_);
        if (OnGetColWidth) OnGetColWidth(*this, c, width);
        colWidths_.push_back(decimal(width.AsInches()));
    }
}

void TQmAbstractGridPrint::prepareCell(int col, int row)
{
    TQmCanvas& c = canvas();
    if (IsFixedCell(col, row)) {
        c.Font().Assign(fixedCellFont_);
        c.Brush().SetColor(GetFixedColor());
    } else {
        c.Brush().SetColor(QmColorWhite);
        c.Font().Assign(font_);
    }
}

long double TQmAbstractGridPrint::GetRowHeight(int row)
{
    long double h = GetGridRowHeight(row);
    if (OnGetRowHeight) {
        TQmValue height(qmInches, h);
        OnGetRowHeight(*this, row, height);
        h = height.AsInches();
    }
    if (!AutoRowHeight) return h;
    // Each text is measured in the font it is drawn in: the fixed font, and whatever a drawing
    // handler makes of it (a bold heading), so its wrapped lines are never cut off.
    long double x = 0;
    for (int c = 0; c < GetColCount(); ++c) {
        const long double w = colWidths_.at(c);
        if (!GetCellText(c, row).empty()) {
            prepareCell(c, row);
            cellRect_.SetQmRect({x, 0, x + w, 0});
            measuredHeight_ = -1;
            if (HasDrawCellHandler()) {
                measuring_ = true;
                try {
                    DoDrawCell(c, row, cellRect_);
                } catch (...) {
                    measuring_ = false;
                    throw;
                }
                measuring_ = false;
            }
            // A handler that places its text itself leaves it to be measured here.
            if (measuredHeight_ < 0) measureCell(c, row, w);
            h = std::max(h, measuredHeight_);
        }
        x += w;
    }
    return h;
}

// The canvas font made small enough for the widest piece of the text to fit the cell, never
// below the smallest size; whether it fits then. A text that fits keeps the font as it is.
bool TQmAbstractGridPrint::fitCellFont(const std::string& text, long double cellWidth)
{
    // A dropped column shows nothing of its text.
    if (cellWidth <= 0) return true;
    TQmDrawFont& font = canvas().Font();
    const long double room = cellWidth - 2 * CellPadding;
    // Most texts fit whole, and then every piece of them does.
    if (TextWidthBoundInches(text, font) <= room) return true;
    long double widest = widestPiece(text, WordWrap, font, room);
    while (widest > room && font.Size() > SmallestCellFontSize) {
        font.SetSize(font.Size() - 1);
        widest = widestPiece(text, WordWrap, font, room);
    }
    return widest <= room;
}

void TQmAbstractGridPrint::measureCell(int col, int row, long double width)
{
    const std::string text = GetCellText(col, row);
    if (text.empty()) return;
    const int size = canvas().Font().Size();
    fitCellFont(text, width);
    canvas().WordWrap = WordWrap;
    measuredHeight_ = std::max(measuredHeight_, canvas().TextBoxHeight(text, width, qmInches));
    canvas().Font().SetSize(size);
}

void TQmAbstractGridPrint::DrawRow(const TQmRect& rowRect, int row)
{
    TQmCanvas& c = canvas();
    long double x = rowRect.Left;
    for (int col = 0; col < GetColCount(); ++col) {
        const long double w = colWidths_.at(col);
        cellRect_.SetQmRect({x, rowRect.Top, x + w, rowRect.Bottom});
        prepareCell(col, row);
        if (HasDrawCellHandler()) DoDrawCell(col, row, cellRect_);
        else DefaultDrawCell(cellRect_, col, row);
        x += w;
    }
    c.Pen().SetStyle(TQmPenStyle::Solid);
    c.Pen().SetColor(CellPenColor);
    if (GridOptions[qmHorzLine] && row > 0) c.Line(rowRect.Left, rowRect.Top, rowRect.Right, rowRect.Top, qmInches);
    x = rowRect.Left;
    for (int col = 0; col < GetColCount(); ++col) {
        if (col > 0 && GridOptions[qmVertLine]) c.Line(x, rowRect.Top, x, rowRect.Bottom, qmInches);
        x += colWidths_.at(col);
    }
}

void TQmAbstractGridPrint::DefaultDrawCell(TQmValueRect& rect, int col, int row)
{
    TQmCanvas& c = canvas();
    const TQmRect r = rect.AsQmRect();
    if (measuring_) {
        measureCell(col, row, r.Right - r.Left);
        return;
    }
    if (!Monochrome && c.Brush().Color() != QmColorWhite) {
        c.Pen().SetStyle(TQmPenStyle::Clear);
        c.Rectangle(r.Left, r.Top, r.Right, r.Bottom, qmInches);
    }
    const std::string text = GetCellText(col, row);
    if (text.empty()) return;
    TQmAlignment alignment = DefaultCellAlignment;
    TQmVertAlignment vertAlignment = DefaultCellVertAlignment;
    if (OnGetCellAlignment) OnGetCellAlignment(*this, col, row, alignment, vertAlignment);
    const int size = c.Font().Size();
    // What does not fit even in the smallest size is cut at its end, never at its start.
    if (!fitCellFont(text, r.Right - r.Left)) alignment = TQmAlignment::LeftJustify;
    c.Pen().SetStyle(TQmPenStyle::Clear);
    c.Brush().SetStyle(TQmBrushStyle::Clear);
    c.WordWrap = false;
    c.TextBox(r.Left, r.Top, r.Right, r.Bottom, text, alignment, CellPadding, vertAlignment, qmInches);
    c.Font().SetSize(size);
    if (auto* box = dynamic_cast<TQmTextBoxObject*>(c.LastObject())) {
        box->SetWordBreak(WordWrap);
        box->SetClipText(true);
    }
}

void TQmAbstractGridPrint::DrawGridBorder(const TQmRect& lastRow)
{
    // A part of the table without a row on this page gets no frame.
    if (!GridOptions[qmGridBorder] || rowsInPart_ == 0) return;
    canvas().Brush().SetStyle(TQmBrushStyle::Clear);
    canvas().Rectangle(partStart_.X, partStart_.Y, lastRow.Right, lastRow.Bottom, qmInches);
}

std::string TQmGridPrint::GetCellText(int col, int row) { return grid_->Cell(col, row); }

int TQmGridPrint::GetColCount() { return grid_->ColCount(); }

long double TQmGridPrint::GetGridColWidth(int col) { return grid_->ColWidth(col) / GridPixelsPerInch; }

long double TQmGridPrint::GetGridRowHeight(int row) { return grid_->RowHeight(row) / GridPixelsPerInch; }

TQmColor TQmGridPrint::GetFixedColor() { return grid_->FixedColor(); }

int TQmGridPrint::GetRowCount()
{
    if (rowCount_ < 0) rowCount_ = grid_->RowCount();
    return rowCount_;
}

bool TQmGridPrint::IsFixedCell(int col, int row) { return col < grid_->FixedCols() || row < grid_->FixedRows(); }

void TQmGridPrint::DoDrawCell(int col, int row, TQmValueRect& rect) { OnDrawCell(*this, col, row, rect, canvas()); }

} // namespace orvik
