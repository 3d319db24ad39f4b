// The grid: typed characters reach Cells at once, the in-place editor belongs to the grid, and
// OnSelectCell may refuse a cell.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"
#include "platform/ui/UiErrors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QImage>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

class GridForm : public TForm {
public:
    GridForm() : TForm("GridForm")
    {
        StringGrid1 = new TStringGrid(this, "StringGrid1");
        StringGrid1->SetColCount(12);
        StringGrid1->SetRowCount(2);
        StringGrid1->SetFixedCols(0);
        StringGrid1->SetFixedRows(0);
        StringGrid1->SetEditing(true);
        StringGrid1->OnEnter = [this] { events.push_back("enter"); };
        StringGrid1->OnExit = [this] { events.push_back("exit"); };
        StringGrid1->OnSetEditText = [this](int col, int row, const std::string& text) {
            edits.push_back(std::to_string(col) + "," + std::to_string(row) + " " + text + " " + StringGrid1->Cells(col, row));
        };
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetTop(150);
    }
    TStringGrid* StringGrid1;
    TEdit* Edit1;
    std::vector<std::string> events;
    std::vector<std::string> edits; // "col,row text-passed text-in-the-cell"
};

class StringGridTest : public UiTest {};

// Qt's view of a shown grid: it fills the grid's widget. nullptr while the grid has neither.
QAbstractItemView* Widok(const TStringGrid* grid)
{
    if (!grid->HasWidget()) return nullptr;
    return grid->Widget()->findChild<QAbstractItemView*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST_F(StringGridTest, AKeystrokeReachesCellsBeforeTheFocusLeaves)
{
    auto* form = Application->CreateForm<GridForm>();
    form->Show();
    Application->ProcessMessages();
    form->StringGrid1->SetFocus();
    form->StringGrid1->UserEditCell(3, 0, "-1,2");
    EXPECT_EQ(form->StringGrid1->Cells(3, 0), "-1,2");

    // Real keystrokes into the open editor: each one is in Cells at once.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_5);
    EXPECT_EQ(form->StringGrid1->Cells(3, 0), "-1,25");
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(form->StringGrid1->Cells(3, 0), "-1,2");

    // The editor is part of the grid: no exit while it is open, one when another control takes
    // the focus.
    EXPECT_TRUE(form->StringGrid1->Focused());
    EXPECT_EQ(form->events, std::vector<std::string>{"enter"});
    form->Edit1->SetFocus();
    EXPECT_EQ(form->events, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(form->StringGrid1->Cells(3, 0), "-1,2");
}

// Only the grid the user is in marks its current cell: another grid shows it like the others.
TEST_F(StringGridTest, AGridWithoutTheFocusShowsNoChosenCell)
{
    auto* form = Application->CreateForm<GridForm>();
    form->Show();
    Application->ProcessMessages();
    TStringGrid* siatka = form->StringGrid1;
    siatka->SetCol(2);
    siatka->SetRow(0);
    auto kolorKomorki = [siatka](int col) {
        const int x = col * siatka->DefaultColWidth() + siatka->DefaultColWidth() / 2;
        return siatka->Widget()->grab().toImage().pixel(x, siatka->DefaultRowHeight() / 2);
    };

    form->Edit1->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(kolorKomorki(2), kolorKomorki(3));

    siatka->SetFocus();
    Application->ProcessMessages();
    EXPECT_NE(kolorKomorki(2), kolorKomorki(3));
}

// Every keystroke that changes a cell tells the grid's owner, with the cell already holding the
// text; writes from code, also into the open editor, tell nothing.
TEST_F(StringGridTest, OnSetEditTextFollowsTheUsersTypingOnly)
{
    auto* form = Application->CreateForm<GridForm>();
    form->Show();
    Application->ProcessMessages();
    form->StringGrid1->SetFocus();
    form->StringGrid1->UserEditCell(4, 1, "3");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_1);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(form->edits, (std::vector<std::string>{"4,1 3 3", "4,1 31 31", "4,1 3 3"}));

    form->edits.clear();
    form->StringGrid1->SetCells(4, 1, "30");
    form->StringGrid1->SetCells(0, 0, "-2,5");
    EXPECT_TRUE(form->edits.empty());
    EXPECT_EQ(editor->text().toStdString(), "30");
}

// An exception from the handler goes to the default handler; the typed text stays in the cell.
TEST_F(StringGridTest, AnExceptionFromOnSetEditTextReachesTheDefaultHandler)
{
    auto* form = Application->CreateForm<GridForm>();
    form->StringGrid1->OnSetEditText = [](int, int, const std::string&) { throw std::runtime_error("dzielenie przez zero"); };
    form->Show();
    Application->ProcessMessages();
    form->StringGrid1->SetFocus();
    form->StringGrid1->UserEditCell(2, 0, "x");
    EXPECT_EQ(form->StringGrid1->Cells(2, 0), "x");
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Wystąpił nieoczekiwany błąd programu: dzielenie przez zero");
}

TEST_F(StringGridTest, CodeWritesIntoAnOpenEditorShowInIt)
{
    auto* form = Application->CreateForm<GridForm>();
    form->Show();
    Application->ProcessMessages();
    form->StringGrid1->SetFocus();
    form->StringGrid1->UserEditCell(1, 1, "18");
    form->StringGrid1->SetCells(1, 1, "31");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "31");
}

// Clearing the cells is writing "" into each: whether the grid was ever shown, and into an open
// editor too.
TEST_F(StringGridTest, ClearingEmptiesEveryCellAndAnOpenEditor)
{
    for (const bool pokazana : {false, true}) {
        auto* form = Application->CreateForm<GridForm>();
        TStringGrid& siatka = *form->StringGrid1;
        for (int w = 0; w < siatka.RowCount(); ++w)
            for (int k = 0; k < siatka.ColCount(); ++k) siatka.SetCells(k, w, std::to_string(k) + "," + std::to_string(w));
        QLineEdit* editor = nullptr;
        if (pokazana) {
            form->Show();
            Application->ProcessMessages();
            siatka.SetFocus();
            siatka.UserEditCell(1, 1, "18");
            editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
        }
        siatka.ClearCells();
        for (int w = 0; w < siatka.RowCount(); ++w)
            for (int k = 0; k < siatka.ColCount(); ++k) EXPECT_EQ(siatka.Cells(k, w), "") << k << ',' << w << ' ' << pokazana;
        if (editor) {
            EXPECT_EQ(editor->text().toStdString(), "");
        }
        Application->DestroyForms();
    }
}

TEST_F(StringGridTest, OnSelectCellMayRefuseACellAndFixedCellsCannotBeChosen)
{
    auto* form = Application->CreateForm<GridForm>();
    TStringGrid* grid = form->StringGrid1;
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    std::vector<std::pair<int, int>> asked;
    grid->OnSelectCell = [&](int col, int row, bool& canSelect) {
        asked.emplace_back(col, row);
        canSelect = col != 5;
    };
    form->Show();
    grid->UserSelectCell(4, 1);
    EXPECT_EQ(grid->Col(), 4);
    grid->UserSelectCell(5, 1);
    EXPECT_EQ(grid->Col(), 4);
    grid->UserSelectCell(0, 1);  // a fixed column
    EXPECT_EQ(grid->Col(), 4);
    grid->UserEditCell(5, 1, "x");
    EXPECT_EQ(grid->Cells(5, 1), "");
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{4, 1}, {5, 1}, {5, 1}}));
}

// A click on a cell runs OnClick after the move, also on the current cell and when the move was
// refused; keyboard moves run it too; a double click runs OnDblClick; fixed cells run nothing.
TEST_F(StringGridTest, ClicksAndDoubleClicksReachTheirHandlers)
{
    auto* form = Application->CreateForm<GridForm>();
    TStringGrid* grid = form->StringGrid1;
    grid->SetFixedRows(1);
    grid->SetEditing(false);
    std::vector<std::string> events;
    grid->OnSelectCell = [&](int col, int, bool& canSelect) { canSelect = col != 5; };
    grid->OnClick = [&] { events.push_back("click " + std::to_string(grid->Col()) + "," + std::to_string(grid->Row())); };
    grid->OnDblClick = [&] { events.push_back("dblclick " + std::to_string(grid->Col()) + "," + std::to_string(grid->Row())); };
    form->Show();
    Application->ProcessMessages();

    grid->UserSelectCell(3, 1);
    grid->UserSelectCell(3, 1);
    grid->UserSelectCell(5, 1);
    grid->UserSelectCell(3, 0);  // fixed row
    grid->UserDblClick();
    EXPECT_EQ(events, (std::vector<std::string>{"click 3,1", "click 3,1", "click 3,1", "dblclick 3,1"}));

    // The same through Qt: the mouse and the keyboard.
    events.clear();
    QAbstractItemView* view = Widok(grid);
    ASSERT_NE(view, nullptr);
    const QRect cell = view->visualRect(view->model()->index(1, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    grid->SetFocus();
    QTest::keyClick(view, Qt::Key_Right);
    const QRect fixed = view->visualRect(view->model()->index(0, 4));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, fixed.center());
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "click 2,1");
    EXPECT_NE(std::find(events.begin(), events.end(), "dblclick 2,1"), events.end());
    EXPECT_EQ(events.back(), "click 3,1");
    EXPECT_EQ(grid->Row(), 1);

    grid->SetEnabled(false);
    events.clear();
    grid->UserSelectCell(4, 1);
    grid->UserDblClick();
    EXPECT_TRUE(events.empty());
}

// Whole-row selection marks the row and turns in-place editing off.
TEST_F(StringGridTest, RowSelectMarksTheWholeRowAndEditsNoCell)
{
    auto* form = Application->CreateForm<GridForm>();
    TStringGrid* grid = form->StringGrid1;
    grid->SetRowSelect(true);
    form->Show();
    Application->ProcessMessages();
    grid->UserSelectCell(2, 1);
    QAbstractItemView* view = Widok(grid);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), grid->ColCount());
    EXPECT_TRUE(view->selectionModel()->isRowSelected(1, {}));
    grid->UserEditCell(2, 1, "x");
    EXPECT_EQ(grid->Cells(2, 1), "");
    grid->SetRowSelect(false);
    grid->UserEditCell(2, 1, "x");
    EXPECT_EQ(grid->Cells(2, 1), "x");
}

TEST_F(StringGridTest, TheCurrentCellStartsAfterTheFixedCells)
{
    auto* form = Application->CreateForm<GridForm>();
    EXPECT_EQ(form->StringGrid1->Col(), 0);
    EXPECT_EQ(form->StringGrid1->Row(), 0);

    form->StringGrid1->SetFixedRows(1);
    EXPECT_EQ(form->StringGrid1->Row(), 1);
}

TEST_F(StringGridTest, SizesCellsAndCountsFollowTheGrid)
{
    auto* form = Application->CreateForm<GridForm>();
    TStringGrid* grid = form->StringGrid1;
    grid->SetCells(11, 1, "28");
    grid->SetColWidths(0, 40);
    grid->SetRowHeights(1, 18);
    EXPECT_EQ(grid->ColWidths(0), 40);
    EXPECT_EQ(grid->RowHeights(1), 18);
    EXPECT_EQ(grid->Cells(12, 0), "");
    EXPECT_THROW(grid->SetCells(12, 0, "x"), EInvalidGridOperation);
    grid->SetRowCount(3);
    EXPECT_EQ(grid->Cells(11, 1), "28");
    grid->SetColCount(11);
    EXPECT_EQ(grid->Cells(11, 1), "");
}

// The sizes of cells as Qt's headers keep them, whether the grid has been shown or not: cells that
// stay keep their size through a change of counts, new ones take the default, a new default sizes
// every cell anew and a negative size changes nothing.
TEST_F(StringGridTest, CellSizesFollowTheHeadersRulesBeforeAndAfterTheGridIsShown)
{
    struct Krok {
        const char* opis;
        std::function<void(TStringGrid&)> zmiana;
        std::vector<int> szerokosci; // columns 0 and 1
        std::vector<int> wysokosci;  // rows 0 and 1
    };
    const std::vector<Krok> kroki = {
        {"start", [](TStringGrid&) {}, {64, 64}, {24, 24}},
        {"own sizes", [](TStringGrid& g) { g.SetColWidths(0, 40); g.SetRowHeights(0, 10); }, {40, 64}, {10, 24}},
        {"more columns", [](TStringGrid& g) { g.SetColCount(13); }, {40, 64}, {10, 24}},
        {"fixed cells", [](TStringGrid& g) { g.SetFixedCols(1); g.SetFixedRows(1); }, {40, 64}, {10, 24}},
        {"default width", [](TStringGrid& g) { g.SetDefaultColWidth(50); }, {50, 50}, {10, 24}},
        {"default height", [](TStringGrid& g) { g.SetDefaultRowHeight(30); }, {50, 50}, {30, 30}},
        {"negative and zero", [](TStringGrid& g) { g.SetColWidths(0, -5); g.SetRowHeights(0, 0); }, {50, 50}, {0, 30}},
        {"rows dropped and added", [](TStringGrid& g) { g.SetRowHeights(1, 12); g.SetRowCount(1); g.SetDefaultRowHeight(31);
                                                        g.SetRowHeights(0, 5); g.SetRowCount(3); }, {50, 50}, {5, 31}},
    };
    for (const bool pokazana : {false, true}) {
        auto* form = Application->CreateForm<GridForm>();
        TStringGrid* grid = form->StringGrid1;
        if (pokazana) {
            form->Show();
            Application->ProcessMessages();
        }
        for (const Krok& krok : kroki) {
            krok.zmiana(*grid);
            SCOPED_TRACE(std::string(krok.opis) + (pokazana ? ", shown" : ", hidden"));
            EXPECT_EQ((std::vector<int>{grid->ColWidths(0), grid->ColWidths(1)}), krok.szerokosci);
            EXPECT_EQ((std::vector<int>{grid->RowHeights(0), grid->RowHeights(1)}), krok.wysokosci);
        }
        if (!pokazana) {
            form->Show();
            Application->ProcessMessages();
        }
        // Qt's view shows the same sizes.
        auto* table = qobject_cast<QTableView*>(Widok(grid));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->columnWidth(0), grid->ColWidths(0));
        EXPECT_EQ(table->columnWidth(12), grid->ColWidths(12));
        EXPECT_EQ(table->rowHeight(0), grid->RowHeights(0));
        EXPECT_EQ(table->rowHeight(2), grid->RowHeights(2));
        Application->DestroyForms();
    }
}

// A grid written while its window is hidden shows all of it once the window shows: cells, the
// current row marked, its frame as wide as the rows need.
TEST_F(StringGridTest, AGridFilledWhileHiddenShowsItsCellsAndCurrentRowWhenShown)
{
    auto* form = Application->CreateForm<GridForm>();
    TStringGrid* grid = form->StringGrid1;
    grid->SetColCount(4);
    grid->SetRowCount(3);
    grid->SetCells(3, 2, "7,5");
    grid->SetRowSelect(true);
    grid->SetRow(2);
    grid->SetHeight(3 * grid->DefaultRowHeight() + 2 * grid->BorderWidth());
    EXPECT_EQ(Widok(grid), nullptr);

    form->Show();
    Application->ProcessMessages();
    QAbstractItemView* view = Widok(grid);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), grid->EnsureWidget()->rect());
    EXPECT_EQ(view->model()->data(view->model()->index(2, 3)).toString(), "7,5");
    EXPECT_TRUE(view->selectionModel()->isRowSelected(2, {}));
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(grid->BorderWidth(), qobject_cast<QTableView*>(view)->frameWidth());
    EXPECT_EQ(view->viewport()->height(), 3 * grid->DefaultRowHeight());
}

// The Tab key goes into a grid shown late and out of it to the control after it, both ways.
TEST_F(StringGridTest, TheTabKeyReachesAGridInItsPlace)
{
    auto* form = Application->CreateForm<GridForm>();
    TStringGrid* grid = form->StringGrid1;
    grid->SetColCount(1);
    grid->SetRowCount(1);
    auto* edit2 = new TEdit(form, "Edit2");
    edit2->SetTop(200);
    form->Show();
    Application->ProcessMessages();
    form->Edit1->SetFocus();
    // Edit1 was made before the grid's view, Edit2 after the grid but before its view.
    SetTabOrder({form->Edit1, grid, edit2});

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(grid->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(edit2->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(grid->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(form->Edit1->Focused());
}

} // namespace
} // namespace orvik::test
