#pragma once
// The typing limit of an edit line: a keystroke that would make the text longer than the limit
// is refused, while shortening a longer text written by code stays possible. The limit is read
// where its owner keeps it, so changing it needs no call here.
#include <QValidator>

class QLineEdit;

namespace orvik {

class LengthLimit : public QValidator {
public:
    // 0 or less: no limit.
    LengthLimit(QLineEdit* edit, const int& maxLength);

    State validate(QString& input, int& pos) const override;

private:
    const int& maxLength_;
    // The edit already holds the candidate text while it asks: the length to compare with is the
    // one last accepted.
    qsizetype accepted_ = 0;
};

} // namespace orvik
