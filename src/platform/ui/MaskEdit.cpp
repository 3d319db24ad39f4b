#include "platform/ui/MaskEdit.h"

#include <QLineEdit>

#include <utility>

namespace orvik {

TMaskEdit::TMaskEdit(TWinControl* parent, const std::string& name) : TEdit(parent, name) {}

void TMaskEdit::SetEditMask(const std::string& mask)
{
    maskText_ = mask;
    if (mask.empty()) layout_.reset();
    else layout_.emplace(mask);
    ShowMask();
    std::string fitted = Fitted(Text());
    // The line fits or drops its text under the new mask: it shows the field's again.
    if (fitted == Text()) ShowText();
    else TakeText(std::move(fitted));
}

void TMaskEdit::ApplyState()
{
    ShowMask();
    TEdit::ApplyState();
}

void TMaskEdit::ShowMask()
{
    if (LineEdit()) LineEdit()->setInputMask(QString::fromStdString(layout_ ? layout_->QtMask() : std::string()));
}

std::string TMaskEdit::Fitted(const std::string& text) const
{
    return layout_ ? layout_->Format(text) : TEdit::Fitted(text);
}

std::string TMaskEdit::FromLine() const
{
    if (!layout_) return TEdit::FromLine();
    std::string shown = LineEdit()->displayText().toStdString();
    for (char& c : shown)
        if (c == layout_->BlankChar()) c = ' ';
    return layout_->Format(shown);
}

void TMaskEdit::UserType(const std::string& text)
{
    if (ReadOnly()) return;
    if (!layout_) {
        TEdit::UserType(text);
        return;
    }
    SetText(text);
}

} // namespace orvik
