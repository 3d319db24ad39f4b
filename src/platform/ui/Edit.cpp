#include "platform/ui/Edit.h"

#include "platform/ui/Guard.h"
#include "platform/ui/LengthLimit.h"

#include <QLineEdit>

namespace orvik {

TEdit::TEdit(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new QLineEdit(ContainerOf(parent)))
{
    edit_ = static_cast<QLineEdit*>(Widget());
    edit_->setValidator(new LengthLimit(edit_, maxLength_));
    SetBounds(0, 0, 121, 21);
    // The calculations read thousands of fields a run: the text is kept as the edit shows it,
    // following every change Qt makes to it (code, typing, undo, a mask), instead of being
    // converted from Qt's at each read. Qt tells of the user's edit before the change itself.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString& text) { shown_ = text.toStdString(); });
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) {
        shown_ = text.toStdString();
        TextChanged(true);
    });
}

std::string TEdit::Text() const
{
    return shown_;
}

void TEdit::SetText(const std::string& text)
{
    if (text == shown_) return;
    edit_->setText(QString::fromStdString(text));
    TextChanged(false);
}

void TEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    edit_->setReadOnly(readOnly_);
}

void TEdit::UserType(const std::string& text)
{
    if (readOnly_) return;
    QString typed = QString::fromStdString(text);
    if (maxLength_ > 0) typed.truncate(maxLength_);
    edit_->selectAll();
    edit_->insert(typed);
}

void TEdit::TextChanged(bool byUser)
{
    const std::string now = Text();
    if (now == lastText_) return;
    lastText_ = now;
    if (!OnChange) return;
    if (byUser) Guarded([this] { OnChange(); });
    else OnChange();
}

} // namespace orvik
