#pragma once
// A bar the user drags to share the room between the control on its left and the one filling the
// rest: it stands aligned left, right after the left-aligned control it resizes. The widths it
// leaves are not stored.
#include "platform/ui/Control.h"

class QPointF;

namespace orvik {

class TSplitter : public TControl {
public:
    TSplitter(TWinControl* parent, const std::string& name);

    // Neither side gets narrower than this, pixels.
    int MinSize() const { return minSize_; }
    void SetMinSize(int pixels) { minSize_ = pixels; }

    // The user drags the bar dx pixels to the right (to the left when negative) with the mouse.
    void UserDrag(int dx);

protected:
    QWidget* MakeWidget(QWidget* container) override;

private:
    // The left-aligned control whose right edge the bar stands at; none when there is none.
    TControl* Resized() const;
    void Press(const QPointF& global);
    void Move(const QPointF& global);

    int minSize_ = 30;
    TControl* resized_ = nullptr; // while a drag goes on
    double pressedAt_ = 0;        // the pointer's global x when the drag began
    int startWidth_ = 0;
    int maxWidth_ = 0;
};

} // namespace orvik
