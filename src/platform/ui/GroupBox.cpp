#include "platform/ui/GroupBox.h"

#include <QGroupBox>

namespace orvik {

TGroupBox::TGroupBox(TWinControl* parent, const std::string& name) : TWinControl(parent, name), caption_(name)
{
    SetBounds(0, 0, 185, 105);
}

QWidget* TGroupBox::MakeWidget(QWidget* container)
{
    box_ = new QGroupBox(container);
    return box_;
}

void TGroupBox::ApplyState()
{
    ShowCaption();
}

void TGroupBox::SetCaption(const std::string& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    ShowCaption();
}

void TGroupBox::ShowCaption()
{
    if (box_) box_->setTitle(QString::fromStdString(caption_));
}

} // namespace orvik
