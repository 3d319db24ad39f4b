#pragma once
// A progress bar stepped by code. Its Qt bar is made when it is first shown.
#include "platform/ui/WinControl.h"

#include <chrono>
#include <functional>

class QProgressBar;

namespace orvik {

class TProgressBar : public TWinControl {
public:
    TProgressBar(TWinControl* parent, const std::string& name);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Position() const { return position_; }
    // Kept between Min and Max.
    void SetPosition(int position);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    // Advances the position by Step, stopping at Max.
    void StepIt();

    // The clock the bar counts its painted frames by: the steady clock, unless a test moves one.
    using FrameClock = std::function<std::chrono::steady_clock::time_point()>;
    void SetFrameClock(FrameClock clock) { frameClock_ = std::move(clock); }

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override { Apply(); }

private:
    void Apply();

    QProgressBar* bar_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
    FrameClock frameClock_ = [] { return std::chrono::steady_clock::now(); };
    std::chrono::steady_clock::time_point lastPainted_;
};

} // namespace orvik
