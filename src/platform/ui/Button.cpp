#include "platform/ui/Button.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QPushButton>

namespace orvik {

TButton::TButton(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new QPushButton(ContainerOf(parent)))
{
    button_ = static_cast<QPushButton*>(Widget());
    button_->setAutoDefault(false);
    SetBounds(0, 0, 75, 25);
    SetCaption(name);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Guarded([this] { Click(); }); });
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    button_->setText(QString::fromStdString(caption_));
}

void TButton::Click()
{
    if (modalResult_ != mrNone) Form()->SetModalResult(modalResult_);
    if (OnClick) OnClick();
}

void TButton::UserClick()
{
    if (Reachable()) button_->click();
}

} // namespace orvik
