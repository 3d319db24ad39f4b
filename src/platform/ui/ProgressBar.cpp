#include "platform/ui/ProgressBar.h"

#include <QProgressBar>

#include <algorithm>

namespace orvik {

TProgressBar::TProgressBar(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetBounds(0, 0, 150, 16);
    MakeWidgetIfShown();
}

QWidget* TProgressBar::MakeWidget(QWidget* container)
{
    bar_ = new QProgressBar(container);
    bar_->setTextVisible(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    return bar_;
}

void TProgressBar::SetMin(int min)
{
    min_ = min;
    Apply();
}

void TProgressBar::SetMax(int max)
{
    max_ = max;
    Apply();
}

void TProgressBar::SetPosition(int position)
{
    position_ = position;
    Apply();
}

void TProgressBar::StepIt()
{
    SetPosition(position_ + step_);
}

void TProgressBar::Apply()
{
    position_ = std::clamp(position_, min_, std::max(min_, max_));
    if (!bar_) return;
    bar_->setRange(min_, max_);
    bar_->setValue(position_);
}

} // namespace orvik
