#include "tools/orvik-script/ScriptTarget.h"

#include "platform/base/Numbers.h"
#include "platform/ui/Ui.h"
#include "tools/orvik-script/ScriptLine.h"

#include <regex>
#include <vector>

namespace orvik::script {
namespace {

std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> segments;
    std::size_t at = 0;
    for (;;) {
        const std::size_t dot = path.find('.', at);
        segments.push_back(path.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
        if (dot == std::string::npos) return segments;
        at = dot + 1;
    }
}

bool IsPropertyName(const std::string& name)
{
    static const std::regex known(
        R"(Text|Caption|ItemIndex|Checked|ItemsEnabled|Visible|Enabled|Width|Focused|TabVisible|Row|Col|ActivePage|ActiveControl|Picture|Cells\[\d+,\d+\]|Rows\[\d+\]|FirstPage|PrevPage|NextPage|LastPage)");
    return std::regex_match(name, known);
}

std::string Bool(bool value)
{
    return value ? "true" : "false";
}

// The property a control shows when none is named.
std::string OwnValueOf(const TComponent* c)
{
    if (dynamic_cast<const TEdit*>(c) || dynamic_cast<const TComboBox*>(c) || dynamic_cast<const TStatusBar*>(c))
        return "Text";
    if (dynamic_cast<const TCheckBox*>(c) || dynamic_cast<const TMenuItem*>(c)) return "Checked";
    if (dynamic_cast<const TRadioGroup*>(c) || dynamic_cast<const TListBox*>(c)) return "ItemIndex";
    if (dynamic_cast<const TPageControl*>(c)) return "ActivePage";
    if (dynamic_cast<const TImage*>(c)) return "Picture";
    return "Caption";
}

std::string Caption(const TComponent* c)
{
    if (auto* x = dynamic_cast<const TLabel*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<const TButton*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<const TCheckBox*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<const TGroupBox*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<const TRadioGroup*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<const TPanel*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<const TTabSheet*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<const TForm*>(c)) return x->Caption();
    if (auto* x = dynamic_cast<const TMenuItem*>(c)) return x->Caption();
    throw ScriptError("no Caption");
}

std::string Value(const TComponent* c, const std::string& property)
{
    if (property == "Caption") return Caption(c);
    if (property == "Text") {
        if (auto* x = dynamic_cast<const TEdit*>(c)) return x->Text();
        if (auto* x = dynamic_cast<const TComboBox*>(c)) return x->Text();
        if (auto* x = dynamic_cast<const TStatusBar*>(c)) return x->SimpleText();
    }
    if (property == "ItemIndex") {
        if (auto* x = dynamic_cast<const TComboBox*>(c)) return std::to_string(x->ItemIndex());
        if (auto* x = dynamic_cast<const TRadioGroup*>(c)) return std::to_string(x->ItemIndex());
        if (auto* x = dynamic_cast<const TListBox*>(c)) return std::to_string(x->ItemIndex());
    }
    if (auto* x = dynamic_cast<const TCheckListBox*>(c); x && (property == "Checked" || property == "ItemsEnabled")) {
        std::string indeksy;
        for (int k = 0; k < x->Items().Count(); ++k)
            if (property == "Checked" ? x->Checked(k) : x->ItemEnabled(k))
                indeksy += (indeksy.empty() ? "" : " ") + std::to_string(k);
        return indeksy;
    }
    if (property == "Checked") {
        if (auto* x = dynamic_cast<const TCheckBox*>(c)) return Bool(x->Checked());
        if (auto* x = dynamic_cast<const TMenuItem*>(c)) return Bool(x->Checked());
    }
    if (property == "Visible" || property == "Enabled") {
        const bool visible = property == "Visible";
        if (auto* x = dynamic_cast<const TControl*>(c)) return Bool(visible ? x->Visible() : x->Enabled());
        if (auto* x = dynamic_cast<const TMenuItem*>(c)) return Bool(visible ? x->Visible() : x->Enabled());
    }
    if (property == "Width")
        if (auto* x = dynamic_cast<const TControl*>(c)) return std::to_string(x->Width());
    // The control with the input focus, where the user sees the caret: its window is shown and it
    // can take the focus (a disabled field the window points at has none).
    if (property == "Focused" && !dynamic_cast<const TForm*>(c)) {
        if (auto* x = dynamic_cast<const TWinControl*>(c)) return Bool(x->Focused() && x->CanFocus());
        if (dynamic_cast<const TControl*>(c)) return Bool(false);
    }
    if (property == "TabVisible")
        if (auto* x = dynamic_cast<const TTabSheet*>(c)) return Bool(x->TabVisible());
    // The control the window points at: where a message sends the user.
    if (property == "ActiveControl")
        if (auto* x = dynamic_cast<const TForm*>(c)) return x->ActiveControl() ? x->ActiveControl()->Name() : "";
    if (property == "ActivePage")
        if (auto* x = dynamic_cast<const TPageControl*>(c)) return x->ActivePage() ? x->ActivePage()->Name() : "";
    if (property == "Picture")
        if (auto* x = dynamic_cast<const TImage*>(c))
            return x->Empty() ? "none" : std::to_string(x->PictureWidth()) + "x" + std::to_string(x->PictureHeight());
    if (auto* grid = dynamic_cast<const TStringGrid*>(c)) {
        if (property == "Row") return std::to_string(grid->Row());
        if (property == "Col") return std::to_string(grid->Col());
        std::smatch cell;
        static const std::regex cells(R"(Cells\[(\d+),(\d+)\])");
        std::int32_t col = 0, row = 0;
        if (std::regex_match(property, cell, cells)) {
            if (!TryStrToInt(cell[1].str(), col) || !TryStrToInt(cell[2].str(), row))
                throw ScriptError("no cell " + property);
            return grid->Cells(col, row);
        }
        static const std::regex rows(R"(Rows\[(\d+)\])");
        if (std::regex_match(property, cell, rows)) {
            if (!TryStrToInt(cell[1].str(), row) || row >= grid->RowCount()) throw ScriptError("no row " + property);
            std::string cells;
            for (int c = 0; c < grid->ColCount(); ++c) cells += (c ? " | " : "") + grid->Cells(c, row);
            return cells;
        }
    }
    throw ScriptError("no " + property);
}

} // namespace

ScriptTarget ResolveTarget(const std::string& path)
{
    const std::vector<std::string> segments = Segments(path);
    if (segments.size() < 2 || segments.size() > 3) throw ScriptError("expected FORM.CONTROL[.PROP]: " + path);
    ScriptTarget target;
    target.form = Application->FindForm(segments[0]);
    if (!target.form) throw ScriptError("unknown form: " + segments[0]);
    target.component = target.form->FindComponent(segments[1]);
    if (!target.component) {
        if (segments.size() != 2 || !IsPropertyName(segments[1]))
            throw ScriptError("unknown control: " + segments[0] + "." + segments[1]);
        target.component = target.form;
        target.property = segments[1];
    } else if (segments.size() == 3) {
        target.property = segments[2];
    }
    if (!target.property.empty() && !IsPropertyName(target.property)) throw ScriptError("unknown property: " + path);
    return target;
}

std::string PropertyValue(const ScriptTarget& target)
{
    const std::string property = target.property.empty() ? OwnValueOf(target.component) : target.property;
    try {
        return Value(target.component, property);
    } catch (const ScriptError&) {
        throw ScriptError("unknown property: " + target.component->Name() + " has no " + property);
    }
}

} // namespace orvik::script
