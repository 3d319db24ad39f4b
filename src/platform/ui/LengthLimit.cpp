#include "platform/ui/LengthLimit.h"

#include <QLineEdit>

namespace orvik {

LengthLimit::LengthLimit(QLineEdit* edit, const int& maxLength) : QValidator(edit), maxLength_(maxLength)
{
    accepted_ = edit->text().size();
    QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text.size(); });
}

QValidator::State LengthLimit::validate(QString& input, int& /*pos*/) const
{
    const bool tooLong = maxLength_ > 0 && input.size() > maxLength_ && input.size() > accepted_;
    return tooLong ? Invalid : Acceptable;
}

} // namespace orvik
