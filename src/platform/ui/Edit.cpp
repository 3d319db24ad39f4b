#include "platform/ui/Edit.h"

#include "platform/ui/Guard.h"

#include <QLineEdit>
#include <QValidator>

namespace orvik {
namespace {

// Refuses a keystroke that would make the text longer than the limit; shortening a longer text
// written by code stays possible. The edit already holds the candidate text while it asks, so
// the length to compare with is the one last accepted.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit* edit, const int& maxLength) : QValidator(edit), maxLength_(maxLength)
    {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text.size(); });
    }

    State validate(QString& input, int& /*pos*/) const override
    {
        const bool tooLong = maxLength_ > 0 && input.size() > maxLength_ && input.size() > accepted_;
        return tooLong ? Invalid : Acceptable;
    }

private:
    const int& maxLength_;
    qsizetype accepted_ = 0;
};

} // namespace

TEdit::TEdit(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new QLineEdit(ContainerOf(parent)))
{
    edit_ = static_cast<QLineEdit*>(Widget());
    edit_->setValidator(new LengthLimit(edit_, maxLength_));
    SetBounds(0, 0, 121, 21);
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { TextChanged(true); });
}

std::string TEdit::Text() const
{
    return edit_->text().toStdString();
}

void TEdit::SetText(const std::string& text)
{
    if (text == Text()) return;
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
