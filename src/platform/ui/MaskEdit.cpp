#include "platform/ui/MaskEdit.h"

#include <QLineEdit>

namespace orvik {

TMaskEdit::TMaskEdit(TWinControl* parent, const std::string& name) : TEdit(parent, name) {}

void TMaskEdit::SetEditMask(const std::string& mask)
{
    maskText_ = mask;
    if (mask.empty()) {
        if (!layout_) return;
        // What Qt's line keeps of a masked text is Qt's to say.
        EnsureWidget();
        layout_.reset();
        LineEdit()->setInputMask(QString());
        return;
    }
    const std::string kept = Text();
    layout_.emplace(mask);
    if (LineEdit()) {
        LineEdit()->setInputMask(QString::fromStdString(layout_->QtMask()));
        LineEdit()->setText(QString::fromStdString(layout_->Format(kept)));
    } else {
        fitted_ = layout_->Format(kept);
    }
    TextChanged(false);
}

void TMaskEdit::ApplyState()
{
    TEdit::ApplyState();
    if (!layout_) return;
    LineEdit()->setInputMask(QString::fromStdString(layout_->QtMask()));
    LineEdit()->setText(QString::fromStdString(fitted_));
}

std::string TMaskEdit::Text() const
{
    if (!layout_) return TEdit::Text();
    if (!LineEdit()) return fitted_;
    std::string shown = LineEdit()->displayText().toStdString();
    for (char& c : shown)
        if (c == layout_->BlankChar()) c = ' ';
    return layout_->Format(shown);
}

void TMaskEdit::SetText(const std::string& text)
{
    if (!layout_) {
        TEdit::SetText(text);
        return;
    }
    const std::string fitted = layout_->Format(text);
    if (fitted == Text()) return;
    if (LineEdit()) LineEdit()->setText(QString::fromStdString(fitted));
    else fitted_ = fitted;
    TextChanged(false);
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
