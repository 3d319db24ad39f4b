#include "tools/orvik-script/ScriptActions.h"

#include "platform/ui/Ui.h"
#include "print/QmControls.h"
#include "print/QmPageNavigator.h"

#include <QPixmap>
#include <map>
#include <QString>
#include <QWidget>
#include "tools/orvik-script/ScriptLine.h"

namespace orvik::script {
namespace {

std::string NameOf(const ScriptTarget& target)
{
    return target.form->Name() + "." + target.component->Name();
}

template <typename T>
T* As(const ScriptTarget& target, const char* what)
{
    auto* control = target.property.empty() ? dynamic_cast<T*>(target.component) : nullptr;
    if (!control) throw ScriptError(NameOf(target) + " is not " + what);
    return control;
}

// A modal form open blocks the user from every other form.
void RequireNotBlocked(const ScriptTarget& target)
{
    const TForm* modal = Application->ActiveModalForm();
    if (modal && modal != target.form)
        throw ScriptError(NameOf(target) + " cannot be reached while " + modal->Name() + " is open");
}

void RequireReachable(const ScriptTarget& target, const TControl& control)
{
    RequireNotBlocked(target);
    if (!control.Reachable()) throw ScriptError(NameOf(target) + " cannot be reached: hidden or disabled");
}

void RequireItem(const ScriptTarget& target, int index, int count)
{
    if (index < 0 || index >= count)
        throw ScriptError(NameOf(target) + " has no item " + std::to_string(index) + " (" + std::to_string(count) + " items)");
}

} // namespace

void TypeInto(const ScriptTarget& target, const std::string& text)
{
    if (auto* combo = dynamic_cast<TComboBox*>(target.component); combo && target.property.empty()) {
        RequireReachable(target, *combo);
        if (combo->Style() != csDropDown) throw ScriptError(NameOf(target) + " takes no typing: choose an item");
        combo->SetFocus();
        combo->UserType(text);
    } else {
        auto* edit = As<TEdit>(target, "an edit field or an editable combo box");
        RequireReachable(target, *edit);
        edit->SetFocus();
        edit->UserType(text);
    }
    target.form->SetActiveControl(nullptr);
}

void SetTextFromCode(const ScriptTarget& target, const std::string& text)
{
    if (!target.property.empty()) throw ScriptError("set writes a control's text, not a property: " + NameOf(target));
    if (auto* edit = dynamic_cast<TEdit*>(target.component)) edit->SetText(text);
    else if (auto* combo = dynamic_cast<TComboBox*>(target.component)) combo->SetText(text);
    else if (auto* label = dynamic_cast<TLabel*>(target.component)) label->SetCaption(text);
    else throw ScriptError(NameOf(target) + " has no text to set");
}

void ChooseItem(const ScriptTarget& target, int index)
{
    if (auto* combo = dynamic_cast<TComboBox*>(target.component); combo && target.property.empty()) {
        RequireReachable(target, *combo);
        RequireItem(target, index, combo->Items().Count());
        combo->SetFocus();
        combo->UserChoose(index);
    } else if (auto* radio = dynamic_cast<TRadioGroup*>(target.component); radio && target.property.empty()) {
        RequireReachable(target, *radio);
        RequireItem(target, index, radio->Items().Count());
        radio->SetFocus();
        radio->UserChoose(index);
    } else {
        auto* list = As<TListBox>(target, "a combo box, radio group or list box");
        RequireReachable(target, *list);
        RequireItem(target, index, list->Items().Count());
        list->SetFocus();
        list->UserChoose(index);
    }
}

void TickBox(const ScriptTarget& target, bool checked)
{
    auto* box = As<TCheckBox>(target, "a check box");
    RequireReachable(target, *box);
    box->SetFocus();
    if (box->Checked() != checked) box->UserClick();
}

void TickItem(const ScriptTarget& target, int index, bool checked)
{
    auto* list = As<TCheckListBox>(target, "a check list");
    RequireReachable(target, *list);
    RequireItem(target, index, list->Items().Count());
    if (!list->ItemEnabled(index)) throw ScriptError(NameOf(target) + " item " + std::to_string(index) + " is disabled");
    list->SetFocus();
    if (list->Checked(index) != checked) list->UserToggle(index);
}

void TypeIntoCell(const ScriptTarget& target, int col, int row, const std::string& text)
{
    auto* grid = As<TStringGrid>(target, "a string grid");
    RequireReachable(target, *grid);
    if (!grid->Editing()) throw ScriptError(NameOf(target) + " is not editable");
    if (col < grid->FixedCols() || row < grid->FixedRows() || col >= grid->ColCount() || row >= grid->RowCount())
        throw ScriptError(NameOf(target) + " has no cell to type into at " + std::to_string(col) + "," + std::to_string(row));
    grid->SetFocus();
    grid->UserEditCell(col, row, text);
}

void SelectCell(const ScriptTarget& target, int col, int row)
{
    auto* grid = As<TStringGrid>(target, "a string grid");
    RequireReachable(target, *grid);
    if (col < grid->FixedCols() || row < grid->FixedRows() || col >= grid->ColCount() || row >= grid->RowCount())
        throw ScriptError(NameOf(target) + " has no cell to choose at " + std::to_string(col) + "," + std::to_string(row));
    grid->SetFocus();
    grid->UserSelectCell(col, row);
}

void DoubleClickOn(const ScriptTarget& target)
{
    auto* grid = As<TStringGrid>(target, "a string grid");
    RequireReachable(target, *grid);
    grid->SetFocus();
    grid->UserDblClick();
}

void DragSplitter(const ScriptTarget& target, int dx)
{
    auto* splitter = As<TSplitter>(target, "a splitter");
    RequireReachable(target, *splitter);
    splitter->UserDrag(dx);
}

TQmNavigateBtn NavigatorButton(const ScriptTarget& target)
{
    static const std::map<std::string, TQmNavigateBtn> buttons = {
        {"FirstPage", qmFirstPage}, {"PrevPage", qmPrevPage}, {"NextPage", qmNextPage}, {"LastPage", qmLastPage}};
    const auto button = buttons.find(target.property);
    if (button == buttons.end()) throw ScriptError(NameOf(target) + ": name a page navigator's button");
    return button->second;
}

void ClickOn(const ScriptTarget& target)
{
    if (auto* navigator = dynamic_cast<TQmPageNavigatorControl*>(target.component)) {
        RequireReachable(target, *navigator);
        navigator->Navigator().Click(NavigatorButton(target));
        return;
    }
    if (auto* item = dynamic_cast<TMenuItem*>(target.component); item && target.property.empty()) {
        RequireNotBlocked(target);
        for (const TMenuItem* i = item; i; i = i->Parent())
            if (!i->Enabled() || !i->Visible()) throw ScriptError(NameOf(target) + " cannot be reached: hidden or disabled");
        if (!target.form->Visible()) throw ScriptError(NameOf(target) + " cannot be reached: its form is hidden");
        item->UserClick();
    } else if (auto* page = dynamic_cast<TTabSheet*>(target.component); page && target.property.empty()) {
        RequireReachable(target, *page->PageControl());
        if (!page->TabVisible()) throw ScriptError(NameOf(target) + " cannot be reached: its tab is hidden");
        page->PageControl()->UserSelectPage(page);
    } else if (auto* box = dynamic_cast<TCheckBox*>(target.component); box && target.property.empty()) {
        RequireReachable(target, *box);
        box->SetFocus();
        box->UserClick();
    } else if (auto* image = dynamic_cast<TImage*>(target.component); image && target.property.empty()) {
        RequireReachable(target, *image);
        image->UserClick();
    } else {
        auto* button = As<TButton>(target, "a button, check box, picture, menu item or tab sheet");
        RequireReachable(target, *button);
        button->SetFocus();
        button->UserClick();
    }
}

void CloseForm(const std::string& formName)
{
    TForm* form = Application->FindForm(formName);
    if (!form) throw ScriptError("unknown form " + formName);
    const TForm* modal = Application->ActiveModalForm();
    if (modal && modal != form) throw ScriptError(formName + " cannot be reached while " + modal->Name() + " is open");
    if (!form->Visible()) throw ScriptError(formName + " cannot be reached: it is hidden");
    form->Close();
}

void SaveScreenshot(const std::string& formName, const std::string& path)
{
    TForm* form = Application->FindForm(formName);
    if (!form) throw ScriptError("unknown form " + formName);
    if (!form->Visible()) throw ScriptError(formName + " cannot be photographed: it is hidden");
    QWidget* window = form->Widget()->window();
    if (!window->grab().save(QString::fromStdString(path), "PNG")) throw ScriptError("cannot write " + path);
}

} // namespace orvik::script
