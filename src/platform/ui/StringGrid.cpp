#include "platform/ui/StringGrid.h"

#include "platform/ui/EventHook.h"
#include "platform/ui/Guard.h"
#include "platform/ui/UiErrors.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace orvik {

// The grid's cells as Qt's view sees them.
class GridModel : public QAbstractTableModel {
public:
    GridModel(TStringGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_.rowCount_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : grid_.colCount_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QString::fromStdString(grid_.cells_[index.row()][index.column()]);
        if (role == Qt::BackgroundRole && grid_.IsFixed(index.column(), index.row()))
            return QApplication::palette().button();
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (grid_.IsFixed(index.column(), index.row())) return Qt::ItemIsEnabled;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (grid_.editing_) flags |= Qt::ItemIsEditable;
        return flags;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole) return false;
        grid_.cells_[index.row()][index.column()] = value.toString().toStdString();
        CellChanged(index.column(), index.row());
        return true;
    }

    void CellChanged(int col, int row) { emit dataChanged(index(row, col), index(row, col)); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }

private:
    TStringGrid& grid_;
};

// The in-place editor: a line edit whose every keystroke is written into the cell.
class GridEditing : public QStyledItemDelegate {
public:
    GridEditing(TStringGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const int col = index.column();
        const int row = index.row();
        QObject::connect(editor, &QLineEdit::textEdited, editor,
            [this, col, row](const QString& text) { grid_.EditorTyped(col, row, text.toStdString()); });
        open_ = editor;
        openCol_ = col;
        openRow_ = row;
        return editor;
    }

    QLineEdit* OpenEditor(int col, int row) const
    {
        return open_ && openCol_ == col && openRow_ == row ? open_.data() : nullptr;
    }

private:
    TStringGrid& grid_;
    mutable QPointer<QLineEdit> open_;
    mutable int openCol_ = -1;
    mutable int openRow_ = -1;
};

namespace {

// Marks the grid's widget as an input for the control's colours: its colour is that of the cells.
const char* const WlasciwoscPola = "orvikPole";

// The frame's width of a table view, the same for every grid of the style.
int RamkaWidoku()
{
    static const int ramka = QTableView().frameWidth();
    return ramka;
}

} // namespace

TStringGrid::TStringGrid(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    Resize(5, 5);
    SetBounds(0, 0, 320, 120);
}

QWidget* TStringGrid::MakeWidget(QWidget* container)
{
    auto* host = new QWidget(container);
    host->setProperty(WlasciwoscPola, true);
    // The grid is a stop of the Tab key before its view exists; the view takes the focus after.
    host->setFocusPolicy(Qt::StrongFocus);
    EventHook::Install(host, [this, host](QEvent* event) {
        if (event->type() == QEvent::Show) View();
        if (event->type() == QEvent::Resize && view_) view_->setGeometry(host->rect());
        return false;
    });
    return host;
}

QTableView& TStringGrid::View()
{
    if (view_) return *view_;
    QWidget* host = EnsureWidget();
    view_ = new QTableView(host);
    model_ = new GridModel(*this, view_);
    delegate_ = new GridEditing(*this, view_);
    view_->setModel(model_);
    view_->setItemDelegate(delegate_);
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    for (QHeaderView* header : {view_->horizontalHeader(), view_->verticalHeader()}) {
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setTabKeyNavigation(true);
    view_->setWordWrap(false);
    view_->setGeometry(host->rect());
    ApplySizes();
    ApplyEditTriggers();
    ShowSelectionBehavior();
    // The view stands where the grid stands in the Tab key's order, then takes the grid's focus.
    QWidget::setTabOrder(host, view_);
    host->setFocusProxy(view_);
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, view_,
        [this](const QModelIndex& current, const QModelIndex& /*previous*/) {
            if (movingCurrent_ || !current.isValid()) return;
            // A mouse press reports its click once Qt has moved the current cell (pressed below).
            const bool byMouse = mousePressing_;
            Guarded([this, current, byMouse] {
                CurrentMovedByUser(current.column(), current.row());
                if (!byMouse) Click();
            });
        });
    EventHook::Install(view_, [this](QEvent* event) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) PokazZaznaczenie();
        return false;
    });
    PokazZaznaczenie();
    EventHook::Install(view_->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) mousePressing_ = true;
        if (event->type() == QEvent::MouseButtonRelease) mousePressing_ = false;
        return false;
    });
    QObject::connect(view_, &QAbstractItemView::pressed, view_, [this](const QModelIndex& index) {
        mousePressing_ = false;
        if (index.isValid() && !IsFixed(index.column(), index.row())) Guarded([this] { Click(); });
    });
    QObject::connect(view_, &QAbstractItemView::doubleClicked, view_, [this](const QModelIndex& index) {
        mousePressing_ = false;
        if (index.isValid() && !IsFixed(index.column(), index.row()) && OnDblClick) Guarded([this] { OnDblClick(); });
    });
    ShowCurrent();
    view_->show();
    return *view_;
}

void TStringGrid::ApplySizes()
{
    ShowColWidths();
    ShowRowHeights();
}

void TStringGrid::ShowColWidths()
{
    if (!view_) return;
    view_->horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    for (int c = 0; c < colCount_; ++c) ShowColWidth(c);
}

void TStringGrid::ShowRowHeights()
{
    if (!view_) return;
    view_->verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
    for (int r = 0; r < rowCount_; ++r) ShowRowHeight(r);
}

void TStringGrid::ShowColWidth(int col)
{
    if (view_) view_->horizontalHeader()->resizeSection(col, colWidths_[col]);
}

void TStringGrid::ShowRowHeight(int row)
{
    if (view_) view_->verticalHeader()->resizeSection(row, rowHeights_[row]);
}

void TStringGrid::ResetModel(const std::function<void()>& change)
{
    if (model_) model_->BeginReset();
    change();
    if (model_) model_->EndReset();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::SetColCount(int count)
{
    Resize(count, rowCount_);
}

void TStringGrid::SetRowCount(int count)
{
    Resize(colCount_, count);
}

void TStringGrid::SetFixedCols(int count)
{
    const int previous = fixedCols_;
    ResetModel([&] { fixedCols_ = std::clamp(count, 0, colCount_); });
    // A current cell in the first column after the fixed ones stays there, as it starts.
    if (col_ == previous) col_ = fixedCols_;
    col_ = std::clamp(col_, std::min(fixedCols_, colCount_ - 1), std::max(colCount_ - 1, 0));
    ShowCurrent();
}

void TStringGrid::SetFixedRows(int count)
{
    const int previous = fixedRows_;
    ResetModel([&] { fixedRows_ = std::clamp(count, 0, rowCount_); });
    if (row_ == previous) row_ = fixedRows_;
    row_ = std::clamp(row_, std::min(fixedRows_, rowCount_ - 1), std::max(rowCount_ - 1, 0));
    ShowCurrent();
}

void TStringGrid::Resize(int cols, int rows)
{
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    ResetModel([&] {
        colCount_ = cols;
        rowCount_ = rows;
        cells_.resize(rows);
        for (auto& row : cells_) row.resize(cols);
        // As Qt's headers keep them: the sizes of the cells that stay, the default for new ones.
        colWidths_.resize(cols, defaultColWidth_);
        rowHeights_.resize(rows, defaultRowHeight_);
        fixedCols_ = std::min(fixedCols_, cols);
        fixedRows_ = std::min(fixedRows_, rows);
    });
    col_ = std::clamp(col_, 0, cols - 1);
    row_ = std::clamp(row_, 0, rows - 1);
    ShowCurrent();
}

int TStringGrid::DefaultColWidth() const
{
    return defaultColWidth_;
}

void TStringGrid::SetDefaultColWidth(int width)
{
    // A new default sizes every column anew.
    defaultColWidth_ = width;
    colWidths_.assign(colWidths_.size(), width);
    ShowColWidths();
}

void TStringGrid::PokazZaznaczenie()
{
    if (!view_) return;
    // Only the grid the user is in marks its current cell; a row chosen in a list of rows stays
    // marked.
    const bool widoczne = rowSelect_ || view_->hasFocus();
    const QPalette zwykla = QApplication::palette(view_);
    QPalette paleta = view_->palette();
    for (auto grupa : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupa, QPalette::Highlight, widoczne ? zwykla.color(grupa, QPalette::Highlight) : paleta.color(grupa, QPalette::Base));
        paleta.setColor(grupa, QPalette::HighlightedText,
                        widoczne ? zwykla.color(grupa, QPalette::HighlightedText) : paleta.color(grupa, QPalette::Text));
    }
    view_->setPalette(paleta);
}

int TStringGrid::BorderWidth() const { return RamkaWidoku(); }

int TStringGrid::DefaultRowHeight() const
{
    return defaultRowHeight_;
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    rowHeights_.assign(rowHeights_.size(), height);
    ShowRowHeights();
}

int TStringGrid::ColWidths(int col) const
{
    CheckCell(col, 0);
    return colWidths_[col];
}

void TStringGrid::SetColWidths(int col, int width)
{
    CheckCell(col, 0);
    // A negative size changes nothing, as in Qt's header.
    if (width < 0) return;
    colWidths_[col] = width;
    ShowColWidth(col);
}

int TStringGrid::RowHeights(int row) const
{
    CheckCell(0, row);
    return rowHeights_[row];
}

void TStringGrid::SetRowHeights(int row, int height)
{
    CheckCell(0, row);
    if (height < 0) return;
    rowHeights_[row] = height;
    ShowRowHeight(row);
}

void TStringGrid::SetEditing(bool editing)
{
    editing_ = editing;
    ApplyEditTriggers();
}

void TStringGrid::SetRowSelect(bool rowSelect)
{
    rowSelect_ = rowSelect;
    PokazZaznaczenie();
    ShowSelectionBehavior();
    ApplyEditTriggers();
    ShowCurrent();
}

void TStringGrid::ShowSelectionBehavior()
{
    if (view_) view_->setSelectionBehavior(rowSelect_ ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TStringGrid::ApplyEditTriggers()
{
    if (!view_) return;
    view_->setEditTriggers(editing_ && !rowSelect_ ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                                         | QAbstractItemView::EditKeyPressed
                                                   : QAbstractItemView::NoEditTriggers);
}

void TStringGrid::Click()
{
    if (OnClick) OnClick();
}

std::string TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
    return cells_[row][col];
}

void TStringGrid::SetCells(int col, int row, const std::string& text)
{
    CheckCell(col, row);
    cells_[row][col] = text;
    ShowCell(col, row);
}

void TStringGrid::ClearCells()
{
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            cells_[row][col].clear();
            ShowCell(col, row);
        }
    }
}

void TStringGrid::ShowCell(int col, int row)
{
    if (!view_) return;
    model_->CellChanged(col, row);
    if (QLineEdit* editor = delegate_->OpenEditor(col, row)) {
        const QSignalBlocker blocker(editor);
        editor->setText(QString::fromStdString(cells_[row][col]));
    }
}

void TStringGrid::SetCol(int col)
{
    CheckCell(col, 0);
    col_ = col;
    ShowCurrent();
}

void TStringGrid::SetRow(int row)
{
    CheckCell(0, row);
    row_ = row;
    ShowCurrent();
}

void TStringGrid::CheckCell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) throw EInvalidGridOperation();
}

void TStringGrid::ShowCurrent()
{
    if (!view_) return;
    movingCurrent_ = true;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (rowSelect_) how |= QItemSelectionModel::Rows;
    view_->selectionModel()->setCurrentIndex(model_->index(row_, col_), how);
    movingCurrent_ = false;
}

void TStringGrid::CurrentMovedByUser(int col, int row)
{
    if (col == col_ && row == row_) return;
    bool canSelect = !IsFixed(col, row);
    try {
        if (canSelect && OnSelectCell) OnSelectCell(col, row, canSelect);
    } catch (...) {
        ShowCurrent();
        throw;
    }
    if (canSelect) {
        col_ = col;
        row_ = row;
    }
    // A refused move puts Qt's current cell back.
    ShowCurrent();
}

void TStringGrid::UserSelectCell(int col, int row)
{
    if (!Reachable() || col < 0 || row < 0 || col >= colCount_ || row >= rowCount_ || IsFixed(col, row)) return;
    CurrentMovedByUser(col, row);
    Click();
}

void TStringGrid::UserDblClick()
{
    if (Reachable() && OnDblClick) OnDblClick();
}

void TStringGrid::UserEditCell(int col, int row, const std::string& text)
{
    if (!editing_ || rowSelect_) return;
    UserSelectCell(col, row);
    if (col_ != col || row_ != row || IsFixed(col, row)) return;
    View().edit(model_->index(row, col));
    QLineEdit* editor = delegate_->OpenEditor(col, row);
    if (!editor) return;
    editor->selectAll();
    editor->insert(QString::fromStdString(text));
}

void TStringGrid::EditorTyped(int col, int row, const std::string& text)
{
    if (col >= colCount_ || row >= rowCount_) return;
    cells_[row][col] = text;
    model_->CellChanged(col, row);
    if (OnSetEditText) Guarded([this, col, row, &text] { OnSetEditText(col, row, text); });
}

} // namespace orvik
