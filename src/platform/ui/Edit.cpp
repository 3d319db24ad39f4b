#include "platform/ui/Edit.h"

#include "platform/ui/Guard.h"
#include "platform/ui/LengthLimit.h"

#include <QLineEdit>

#include <algorithm>
#include <iterator>
#include <utility>

namespace orvik {
namespace {

// Qt's line keeps at most this many characters (UTF-16 units) of a text written into it.
constexpr qsizetype NajdluzszyTekstLinii = 32767;

} // namespace

TEdit::TEdit(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetBounds(0, 0, 121, 21);
}

QWidget* TEdit::MakeWidget(QWidget* container)
{
    edit_ = new QLineEdit(container);
    edit_->setValidator(new LengthLimit(edit_, maxLength_));
    // Only the user's edits come back: typing, undo, cut, paste. Qt tells of them before the
    // change itself.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] {
        std::string now = FromLine();
        if (now == text_) return;
        text_ = std::move(now);
        Changed(true);
    });
    return edit_;
}

void TEdit::ApplyState()
{
    ShowText();
    ShowReadOnly();
}

std::string TEdit::Fitted(const std::string& text) const
{
    // Text that is not valid UTF-8 comes back changed from a Qt line; one too long for it, cut.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii && std::ssize(text) <= NajdluzszyTekstLinii) return text;
    return QString::fromStdString(text).left(NajdluzszyTekstLinii).toStdString();
}

std::string TEdit::FromLine() const
{
    return edit_->text().toStdString();
}

void TEdit::SetText(const std::string& text)
{
    if (text == text_) return;
    TakeText(Fitted(text));
}

void TEdit::TakeText(std::string text)
{
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    Changed(false);
}

void TEdit::ShowText()
{
    if (edit_) edit_->setText(QString::fromStdString(text_));
}

void TEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    ShowReadOnly();
}

void TEdit::ShowReadOnly()
{
    if (edit_) edit_->setReadOnly(readOnly_);
}

void TEdit::UserType(const std::string& text)
{
    if (readOnly_) return;
    QString typed = QString::fromStdString(text);
    if (maxLength_ > 0) typed.truncate(maxLength_);
    EnsureWidget();
    edit_->selectAll();
    edit_->insert(typed);
}

void TEdit::Changed(bool byUser)
{
    if (!OnChange) return;
    if (byUser) Guarded([this] { OnChange(); });
    else OnChange();
}

} // namespace orvik
