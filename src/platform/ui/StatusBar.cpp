#include "platform/ui/StatusBar.h"

#include <QLabel>
#include <QStatusBar>

namespace orvik {

TStatusBar::TStatusBar(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetHeight(19);
    SetAlign(alBottom);
}

QWidget* TStatusBar::MakeWidget(QWidget* container)
{
    bar_ = new QStatusBar(container);
    bar_->setSizeGripEnabled(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    label_ = new QLabel(bar_);
    label_->setTextFormat(Qt::PlainText);
    bar_->addWidget(label_, 1);
    return bar_;
}

void TStatusBar::ApplyState()
{
    if (!simpleText_.empty()) ShowSimpleText();
    if (!hint_.empty()) ShowHint();
}

void TStatusBar::SetSimpleText(const std::string& text)
{
    simpleText_ = text;
    ShowSimpleText();
}

void TStatusBar::DisplayHint(const std::string& hint)
{
    hint_ = hint;
    ShowHint();
}

void TStatusBar::ShowSimpleText()
{
    if (label_) label_->setText(QString::fromStdString(simpleText_));
}

void TStatusBar::ShowHint()
{
    if (!bar_) return;
    // A temporary message hides the simple text without replacing it.
    if (hint_.empty()) bar_->clearMessage();
    else bar_->showMessage(QString::fromStdString(hint_));
}

std::string TStatusBar::ShownText() const
{
    return hint_.empty() ? simpleText_ : hint_;
}

} // namespace orvik
