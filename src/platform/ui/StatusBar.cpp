#include "platform/ui/StatusBar.h"

#include <QLabel>
#include <QStatusBar>

namespace orvik {

TStatusBar::TStatusBar(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new QStatusBar(ContainerOf(parent)))
{
    bar_ = static_cast<QStatusBar*>(Widget());
    bar_->setSizeGripEnabled(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    label_ = new QLabel(bar_);
    label_->setTextFormat(Qt::PlainText);
    bar_->addWidget(label_, 1);
    SetHeight(19);
    SetAlign(alBottom);
}

void TStatusBar::SetSimpleText(const std::string& text)
{
    simpleText_ = text;
    label_->setText(QString::fromStdString(text));
}

void TStatusBar::DisplayHint(const std::string& hint)
{
    // A temporary message hides the simple text without replacing it.
    if (hint.empty()) bar_->clearMessage();
    else bar_->showMessage(QString::fromStdString(hint));
}

std::string TStatusBar::ShownText() const
{
    const QString message = bar_->currentMessage();
    return message.isEmpty() ? simpleText_ : message.toStdString();
}

} // namespace orvik
