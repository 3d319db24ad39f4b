#include "platform/ui/CheckBox.h"

#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace orvik {

TCheckBox::TCheckBox(TWinControl* parent, const std::string& name) : TWinControl(parent, name), caption_(name)
{
    SetBounds(0, 0, 97, 17);
}

QWidget* TCheckBox::MakeWidget(QWidget* container)
{
    box_ = new QCheckBox(container);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool checked) {
        checked_ = checked;
        Guarded([this] {
            if (OnClick) OnClick();
        });
    });
    return box_;
}

void TCheckBox::ApplyState()
{
    ShowCaption();
    ShowChecked();
}

void TCheckBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ShowCaption();
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked_ == checked) return;
    checked_ = checked;
    ShowChecked();
    if (OnClick) OnClick();
}

void TCheckBox::ShowCaption()
{
    if (box_) box_->setText(QString::fromStdString(caption_));
}

void TCheckBox::ShowChecked()
{
    if (!box_) return;
    const QSignalBlocker blocker(box_);
    box_->setChecked(checked_);
}

void TCheckBox::UserClick()
{
    if (Reachable()) static_cast<QCheckBox*>(EnsureWidget())->click();
}

} // namespace orvik
