#include "platform/ui/GroupBox.h"

#include <QGroupBox>

namespace orvik {

TGroupBox::TGroupBox(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new QGroupBox(ContainerOf(parent)))
{
    box_ = static_cast<QGroupBox*>(Widget());
    SetBounds(0, 0, 185, 105);
    SetCaption(name);
}

void TGroupBox::SetCaption(const std::string& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    box_->setTitle(QString::fromStdString(caption_));
}

} // namespace orvik
