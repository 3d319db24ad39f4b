#pragma once
// Scrolling the long tabs by dragging on a scroll box's background: the further the pointer
// goes from where the left button went down, the faster the box scrolls.
namespace orvik {

class TWinControl;

class PrzeciaganiePudel {
public:
    explicit PrzeciaganiePudel(TWinControl& okno);

    // Every scroll box of the window, found on it rather than listed, so a tab built later with
    // its own box (the comparison tabs' ScrollBox1 and ScrollBox5) scrolls alike without a change
    // here; it must only be built before this runs.
    void Podlacz();

private:
    TWinControl& okno_;
    // Where the left button went down on a scroll box's background; one for all of them.
    int poczatek_ = 0;
};

} // namespace orvik
