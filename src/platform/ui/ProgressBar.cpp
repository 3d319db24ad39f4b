#include "platform/ui/ProgressBar.h"

#include <QProgressBar>

#include <algorithm>

namespace orvik {
namespace {

// How long a screen shows one frame.
constexpr std::chrono::milliseconds Frame(16);

} // namespace

TProgressBar::TProgressBar(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetBounds(0, 0, 150, 16);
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
    // Code steps a bar while it keeps the program busy (the splash while the windows are made), so
    // Qt's bar paints every step at once. Painting more often than a screen shows frames is work
    // nobody sees: a step within a frame of the last one painted waits for the next events.
    const auto now = frameClock_();
    if (now - lastPainted_ >= Frame) {
        lastPainted_ = now;
        bar_->setValue(position_);
        return;
    }
    bar_->setUpdatesEnabled(false);
    bar_->setValue(position_);
    bar_->setUpdatesEnabled(true);
}

} // namespace orvik
