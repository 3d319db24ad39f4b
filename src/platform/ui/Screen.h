#pragma once
// The screen the windows stand on, as far as the program places them: the primary screen's work
// area, without the desktop's panels, and where a control stands on it. A test sets another work
// area to see the windows as on a screen of that size.
#include <optional>

namespace orvik {

class TControl;

// A rectangle on the screen in pixels; Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Intersects(const TRect& r) const { return Left < r.Right && r.Left < Right && Top < r.Bottom && r.Top < Bottom; }
    bool Contains(const TRect& r) const { return Left <= r.Left && r.Right <= Right && Top <= r.Top && r.Bottom <= Bottom; }
    // The same size with its top-left corner at (left, top).
    TRect MovedTo(int left, int top) const { return {left, top, left + Width(), top + Height()}; }
    bool operator==(const TRect&) const = default;
};

TRect ScreenWorkArea();
// std::nullopt: the real screen again.
void SetScreenWorkArea(std::optional<TRect> area);

// Where the control stands on the screen now; a form with its window's frame (known once the
// window was shown). Makes the control's widget if it has none yet.
TRect ScreenRect(TControl& control);

} // namespace orvik
