// What a write from code runs: the table of rules, each with its firing and its silent case.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"
#include "platform/ui/UiErrors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

class RulesForm : public TForm {
public:
    RulesForm() : TForm("RulesForm")
    {
        Edit1 = new TEdit(this, "Edit1");
        Edit1->OnChange = Record("Edit1Change");
        MaskEdit1 = new TMaskEdit(this, "MaskEdit1");
        MaskEdit1->SetEditMask("!99/99/00;1;_");
        MaskEdit1->OnChange = Record("MaskEdit1Change");
        ComboBox1 = new TComboBox(this, "ComboBox1");
        ComboBox1->Items().Assign({"S", "W", "N"});
        ComboBox1->OnChange = Record("ComboBox1Change");
        ComboBox2 = new TComboBox(this, "ComboBox2");
        ComboBox2->SetStyle(csDropDownList);
        ComboBox2->Items().Assign({"gaz", "koks"});
        ComboBox2->OnChange = Record("ComboBox2Change");
        CheckBox1 = new TCheckBox(this, "CheckBox1");
        CheckBox1->OnClick = Record("CheckBox1Click");
        RadioGroup1 = new TRadioGroup(this, "RadioGroup1");
        RadioGroup1->Items().Assign({"ciepłownia", "lokalna kotłownia"});
        RadioGroup1->OnClick = Record("RadioGroup1Click");
        StringGrid1 = new TStringGrid(this, "StringGrid1");
        StringGrid1->SetEditing(true);
        StringGrid1->OnSelectCell = [this](int, int, bool&) { fired.push_back("StringGrid1SelectCell"); };
        StringGrid1->OnEnter = Record("StringGrid1Enter");
        StringGrid1->OnSetEditText = [this](int, int, const std::string&) { fired.push_back("StringGrid1SetEditText"); };
        Label1 = new TLabel(this, "Label1");
        PageControl1 = new TPageControl(this, "PageControl1");
        TabSheet1 = new TTabSheet(PageControl1, "TabSheet1");
        TabSheet2 = new TTabSheet(PageControl1, "TabSheet2");
        MainMenu1 = new TMainMenu(this, "MainMenu1");
        Metoda = new TMenuItem(MainMenu1, "Metoda", "Metoda obliczeniowa");
        Uproszczona = new TMenuItem(Metoda, "Uproszczona", "Uproszczona");
        Uproszczona->SetRadioItem(true);
        Uproszczona->OnClick = Record("UproszczonaClick");
        Edit1->OnEnter = Record("Edit1Enter");
        Edit1->OnExit = Record("Edit1Exit");
    }

    std::function<void()> Record(const std::string& name)
    {
        return [this, name] { fired.push_back(name); };
    }

    TEdit* Edit1;
    TMaskEdit* MaskEdit1;
    TComboBox* ComboBox1;
    TComboBox* ComboBox2;
    TCheckBox* CheckBox1;
    TRadioGroup* RadioGroup1;
    TStringGrid* StringGrid1;
    TLabel* Label1;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TMainMenu* MainMenu1;
    TMenuItem* Metoda;
    TMenuItem* Uproszczona;
    std::vector<std::string> fired;
};

struct WriteCase {
    const char* rule;
    std::function<void(RulesForm&)> before;  // state to start from; what it runs is not counted
    std::function<void(RulesForm&)> write;
    std::vector<std::string> runs;
    std::function<void(RulesForm&)> check;
};

class WriteRulesTest : public UiTest {};

TEST_F(WriteRulesTest, EachWriteRunsExactlyTheHandlersOfItsRule)
{
    const auto none = [](RulesForm&) {};
    const std::vector<WriteCase> cases = {
        {"edit text that differs", none, [](RulesForm& f) { f.Edit1->SetText("12,5"); }, {"Edit1Change"}, none},
        {"edit text that is already shown", [](RulesForm& f) { f.Edit1->SetText("12,5"); },
            [](RulesForm& f) { f.Edit1->SetText("12,5"); }, {}, none},
        {"masked text that differs", none, [](RulesForm& f) { f.MaskEdit1->SetText("01.02.09"); }, {"MaskEdit1Change"},
            [](RulesForm& f) { EXPECT_EQ(f.MaskEdit1->Text(), "01.02.09"); }},
        {"masked empty text over an empty date", none, [](RulesForm& f) { f.MaskEdit1->SetText(""); }, {},
            [](RulesForm& f) { EXPECT_EQ(f.MaskEdit1->Text(), "  .  .  "); }},
        {"editable combo text that differs", none, [](RulesForm& f) { f.ComboBox1->SetText("NE"); },
            {"ComboBox1Change"}, [](RulesForm& f) { EXPECT_EQ(f.ComboBox1->ItemIndex(), -1); }},
        {"editable combo text equal to another item", [](RulesForm& f) { f.ComboBox1->SetItemIndex(0); },
            [](RulesForm& f) { f.ComboBox1->SetText("W"); }, {"ComboBox1Change"},
            [](RulesForm& f) { EXPECT_EQ(f.ComboBox1->ItemIndex(), -1); }},
        {"editable combo text already shown", [](RulesForm& f) { f.ComboBox1->SetItemIndex(1); },
            [](RulesForm& f) { f.ComboBox1->SetText("W"); }, {},
            [](RulesForm& f) { EXPECT_EQ(f.ComboBox1->ItemIndex(), 1); }},
        {"check box state that changes", none, [](RulesForm& f) { f.CheckBox1->SetChecked(true); }, {"CheckBox1Click"}, none},
        {"check box state it already has", none, [](RulesForm& f) { f.CheckBox1->SetChecked(false); }, {}, none},
        {"radio group index that changes", none, [](RulesForm& f) { f.RadioGroup1->SetItemIndex(1); },
            {"RadioGroup1Click"}, none},
        {"radio group index it already has", [](RulesForm& f) { f.RadioGroup1->SetItemIndex(1); },
            [](RulesForm& f) { f.RadioGroup1->SetItemIndex(1); }, {}, none},
        {"combo item index", none,
            [](RulesForm& f) {
                f.ComboBox1->SetItemIndex(2);
                f.ComboBox2->SetItemIndex(1);
            },
            {},
            [](RulesForm& f) {
                EXPECT_EQ(f.ComboBox1->Text(), "N");
                EXPECT_EQ(f.ComboBox2->Text(), "koks");
            }},
        {"menu item check mark", none, [](RulesForm& f) { f.Uproszczona->SetChecked(true); }, {},
            [](RulesForm& f) { EXPECT_TRUE(f.Uproszczona->Checked()); }},
        {"grid cell", none, [](RulesForm& f) { f.StringGrid1->SetCells(2, 3, "7"); }, {},
            [](RulesForm& f) { EXPECT_EQ(f.StringGrid1->Cells(2, 3), "7"); }},
        {"grid row", none, [](RulesForm& f) { f.StringGrid1->SetRow(3); }, {},
            [](RulesForm& f) { EXPECT_EQ(f.StringGrid1->Row(), 3); }},
        {"captions", none,
            [](RulesForm& f) {
                f.Label1->SetCaption("Ewz");
                f.CheckBox1->SetCaption("zmienna");
                f.RadioGroup1->SetCaption("Sposób ogrzewania budynku");
                f.TabSheet2->SetCaption("Obliczenie E");
                f.SetCaption("ORVIK     projekt.okp");
            },
            {}, none},
        {"tab visibility, visibility and left edge", none,
            [](RulesForm& f) {
                f.TabSheet1->SetTabVisible(false);
                f.Edit1->SetVisible(false);
                f.Label1->SetLeft(31);
            },
            {}, [](RulesForm& f) { EXPECT_EQ(f.Label1->Left(), 31); }},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.rule);
        auto* form = Application->CreateForm<RulesForm>();
        c.before(*form);
        form->fired.clear();
        c.write(*form);
        EXPECT_EQ(form->fired, c.runs);
        c.check(*form);
        Application->DestroyForms();
    }
}

TEST_F(WriteRulesTest, AGridRowOutsideTheRowsRaises)
{
    auto* form = Application->CreateForm<RulesForm>();
    form->StringGrid1->SetRowCount(6);
    form->StringGrid1->SetRow(5);
    EXPECT_EQ(form->StringGrid1->Row(), 5);
    EXPECT_THROW(form->StringGrid1->SetRow(6), EInvalidGridOperation);
    EXPECT_THROW(form->StringGrid1->SetRow(-1), EInvalidGridOperation);
    EXPECT_EQ(form->StringGrid1->Row(), 5);
    EXPECT_TRUE(form->fired.empty());
}

TEST_F(WriteRulesTest, UserActionsRunTheHandlersAsTypingAndClickingDo)
{
    auto* form = Application->CreateForm<RulesForm>();
    form->Show();
    Application->ProcessMessages();
    form->SetActiveControl(nullptr);
    form->fired.clear();
    form->Edit1->UserType("3");
    form->Edit1->UserType("3");  // typing over the text with the same text changes nothing
    form->ComboBox2->UserChoose(1);
    form->ComboBox2->UserChoose(1);  // the same item again changes nothing
    form->ComboBox1->UserType("S");
    form->CheckBox1->SetCaption("x");
    form->CheckBox1->UserClick();
    form->RadioGroup1->UserChoose(0);
    const std::vector<std::string> runs = {"Edit1Change", "ComboBox2Change", "ComboBox1Change", "CheckBox1Click",
        "RadioGroup1Click"};
    EXPECT_EQ(form->fired, runs);
    EXPECT_TRUE(form->CheckBox1->Checked());
    // Typed text equal to an item chooses no item, as a name typed by hand, also when the
    // typing ends.
    form->ComboBox1->SetFocus();
    form->SetActiveControl(nullptr);
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form->ComboBox1->Text(), "S");
    EXPECT_EQ(form->fired, runs);
}

TEST_F(WriteRulesTest, MaxLengthLimitsTypingButNotCode)
{
    auto* form = Application->CreateForm<RulesForm>();
    form->Show();
    form->Edit1->SetMaxLength(10);
    form->Edit1->UserType("SZCZYT.DACHU");
    EXPECT_EQ(form->Edit1->Text(), "SZCZYT.DAC");
    form->Edit1->SetText("opis dłuższy niż dziesięć znaków");
    EXPECT_EQ(form->Edit1->Text(), "opis dłuższy niż dziesięć znaków");
    form->Edit1->SetReadOnly(true);
    form->fired.clear();
    form->Edit1->UserType("x");
    EXPECT_EQ(form->Edit1->Text(), "opis dłuższy niż dziesięć znaków");
    EXPECT_TRUE(form->fired.empty());
}

TEST_F(WriteRulesTest, AnEditableComboBoxTakesTheSameLimit)
{
    auto* form = Application->CreateForm<RulesForm>();
    form->Show();
    form->ComboBox1->SetMaxLength(3);
    form->ComboBox1->UserType("abcdef");
    EXPECT_EQ(form->ComboBox1->Text(), "abc");
    auto* line = static_cast<QComboBox*>(form->ComboBox1->Widget())->lineEdit();
    QTest::keyClicks(line, "xyz");
    EXPECT_EQ(form->ComboBox1->Text(), "abc");
    form->ComboBox1->SetText("ściana szczytowa");
    EXPECT_EQ(form->ComboBox1->Text(), "ściana szczytowa");
    EXPECT_EQ(line->text().toStdString(), "ściana szczytowa");
}

// Real keystrokes, one by one, stop at the limit; deleting from a longer text written by code works.
TEST_F(WriteRulesTest, MaxLengthStopsRealKeystrokes)
{
    auto* form = Application->CreateForm<RulesForm>();
    form->Show();
    form->Edit1->SetMaxLength(3);
    auto* line = static_cast<QLineEdit*>(form->Edit1->Widget());
    QTest::keyClicks(line, "abcdef");
    EXPECT_EQ(form->Edit1->Text(), "abc");
    form->Edit1->SetText("abcdef");
    line->end(false);
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit1->Text(), "abcde");
    QTest::keyClicks(line, "x");
    EXPECT_EQ(form->Edit1->Text(), "abcde");
}

// The text read back is always the one shown, however it came there: typed, undone, redone,
// cut, pasted, deleted by the key, or written by code.
TEST_F(WriteRulesTest, TheTextReadIsTheTextShownAfterEveryKindOfChange)
{
    auto* form = Application->CreateForm<RulesForm>();
    form->Show();
    auto* line = static_cast<QLineEdit*>(form->Edit1->Widget());
    line->setFocus();
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"typing", [&] { QTest::keyClicks(line, "sciana"); }},
        {"backspace", [&] { QTest::keyClick(line, Qt::Key_Backspace); }},
        {"undo", [&] { QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier); }},
        {"redo", [&] { QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"cut", [&] { line->selectAll(); line->cut(); }},
        {"paste", [&] { line->paste(); line->paste(); }},
        {"code", [&] { form->Edit1->SetText("dach 1"); }},
        {"delete", [&] { line->selectAll(); QTest::keyClick(line, Qt::Key_Delete); }},
        {"code again", [&] { form->Edit1->SetText("dach 1"); }},
        {"typing before code's text", [&] { line->home(false); QTest::keyClicks(line, "strop "); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        EXPECT_EQ(form->Edit1->Text(), line->text().toStdString());
    }
    EXPECT_EQ(form->Edit1->Text(), "strop dach 1");
}

} // namespace
} // namespace orvik::test
