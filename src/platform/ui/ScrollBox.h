#pragma once
// A scrolling area holding controls; it scrolls as far as its children reach.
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
    void ScrollInView(const TControl& control);

    // The mouse on the box's own background, at x and y of its visible client area (they do not
    // change as the box scrolls). A press on one of its controls goes to that control, and so do
    // the moves and the release that follow it. Moves are reported only while a button pressed
    // here is held.
    std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
    std::function<void(TShiftState shift, int x, int y)> OnMouseMove;
    std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseUp;

protected:
    QWidget* ClientWidget() const override { return content_; }
    void ChildChanged() override;

private:
    void FitContent();
    bool MouseEvent(QEvent* event);

    QScrollArea* area_;
    QWidget* content_;
    bool pressedHere_ = false;
};

} // namespace orvik
