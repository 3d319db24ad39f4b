#include "platform/ui/Edit.h"

#include "platform/ui/Guard.h"
#include "platform/ui/LengthLimit.h"

#include <QLineEdit>

#include <utility>

namespace orvik {
namespace {

// Qt's line keeps at most this many characters of a text written into it.
constexpr std::size_t NajdluzszyTekstLinii = 32767;

// The text as a Qt line given it shows it: text that is not valid UTF-8 comes back changed.
std::string JakPokazany(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return QString::fromStdString(text).toStdString();
    return text;
}

} // namespace

TEdit::TEdit(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetBounds(0, 0, 121, 21);
}

QWidget* TEdit::MakeWidget(QWidget* container)
{
    edit_ = new QLineEdit(container);
    edit_->setValidator(new LengthLimit(edit_, maxLength_));
    // The calculations read thousands of fields a run: the text is kept as the edit shows it,
    // following every change Qt makes to it (code, typing, undo, a mask), instead of being
    // converted from Qt's at each read. Qt tells of the user's edit before the change itself.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString& text) { shown_ = text.toStdString(); });
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) {
        shown_ = text.toStdString();
        TextChanged(true);
    });
    return edit_;
}

void TEdit::ApplyState()
{
    if (!shown_.empty()) edit_->setText(QString::fromStdString(shown_));
    if (readOnly_) edit_->setReadOnly(true);
}

std::string TEdit::Text() const
{
    return shown_;
}

void TEdit::SetText(const std::string& text)
{
    if (text == shown_) return;
    // Qt cuts a text too long for its line: that one goes there at once.
    if (!edit_ && text.size() > NajdluzszyTekstLinii) EnsureWidget();
    if (edit_) edit_->setText(QString::fromStdString(text));
    else shown_ = JakPokazany(text);
    TextChanged(false);
}

void TEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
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

void TEdit::TextChanged(bool byUser)
{
    std::string now = Text();
    if (now == lastText_) return;
    lastText_ = std::move(now);
    if (!OnChange) return;
    if (byUser) Guarded([this] { OnChange(); });
    else OnChange();
}

} // namespace orvik
