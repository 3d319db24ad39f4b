#include "platform/ui/Button.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QPushButton>

namespace orvik {

TButton::TButton(TWinControl* parent, const std::string& name) : TWinControl(parent, name), caption_(name)
{
    SetBounds(0, 0, 75, 25);
}

QWidget* TButton::MakeWidget(QWidget* container)
{
    button_ = new QPushButton(container);
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Guarded([this] { Click(); }); });
    return button_;
}

void TButton::ApplyState()
{
    ShowCaption();
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ShowCaption();
}

void TButton::ShowCaption()
{
    if (button_) button_->setText(QString::fromStdString(caption_));
}

void TButton::Click()
{
    if (modalResult_ != mrNone) Form()->SetModalResult(modalResult_);
    if (OnClick) OnClick();
}

void TButton::UserClick()
{
    if (Reachable()) static_cast<QPushButton*>(EnsureWidget())->click();
}

} // namespace orvik
