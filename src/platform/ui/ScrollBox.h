#pragma once
// A scrolling area holding controls; it scrolls as far as its children reach. Its Qt area is made
// when it is first shown.
#include "platform/ui/WinControl.h"

#include <functional>

class QEvent;
class QScrollArea;

namespace orvik {

class TScrollBox : public TWinControl {
public:
    TScrollBox(TWinControl* parent, const std::string& name);

    // Pixels scrolled down from the top; a position outside the range is brought into it.
    int VertScrollPosition() const;
    void SetVertScrollPosition(int position);

    // Scrolls so that the control, which lies somewhere inside the box, can be seen.
    void ScrollInView(TControl& control);

    // The box scrolled, by the user (wheel, bar, keys, dragging) or by the program: what stands
    // beside a control inside it follows.
    std::function<void()> OnScroll;

    // The mouse on the box's own background, at x and y of its visible client area (they do not
    // change as the box scrolls). A press on one of its controls goes to that control, and so do
    // the moves and the release that follow it. Moves are reported only while a button pressed
    // here is held.
    std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
    std::function<void(TShiftState shift, int x, int y)> OnMouseMove;
    std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseUp;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    QWidget* ClientWidget() const override;
    void ChildChanged() override;

private:
    void FitContent();
    bool MouseEvent(QEvent* event);

    QScrollArea* area_ = nullptr;
    QWidget* content_ = nullptr;
    bool pressedHere_ = false;
};

} // namespace orvik
