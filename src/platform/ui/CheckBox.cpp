#include "platform/ui/CheckBox.h"

#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace orvik {

TCheckBox::TCheckBox(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new QCheckBox(ContainerOf(parent)))
{
    box_ = static_cast<QCheckBox*>(Widget());
    SetBounds(0, 0, 97, 17);
    SetCaption(name);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool checked) {
        checked_ = checked;
        Guarded([this] {
            if (OnClick) OnClick();
        });
    });
}

void TCheckBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    box_->setText(QString::fromStdString(caption_));
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked_ == checked) return;
    checked_ = checked;
    {
        const QSignalBlocker blocker(box_);
        box_->setChecked(checked_);
    }
    if (OnClick) OnClick();
}

void TCheckBox::UserClick()
{
    if (Reachable()) box_->click();
}

} // namespace orvik
