#pragma once
// A rectangle on the screen in pixels: where a window or a control stands; and a point.

namespace orvik {

// A pixel on the screen.
struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Intersects(const TRect& r) const { return Left < r.Right && r.Left < Right && Top < r.Bottom && r.Top < Bottom; }
    bool Contains(const TRect& r) const { return Left <= r.Left && r.Right <= Right && Top <= r.Top && r.Bottom <= Bottom; }
    bool Contains(const TPoint& p) const { return Left <= p.X && p.X < Right && Top <= p.Y && p.Y < Bottom; }
    // The same size with its top-left corner at (left, top).
    TRect MovedTo(int left, int top) const { return {left, top, left + Width(), top + Height()}; }
    bool operator==(const TRect&) const = default;
};

} // namespace orvik
