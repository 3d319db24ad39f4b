#pragma once
// The font of one control: colour, boldness and size, applied at once.
#include "platform/ui/UiTypes.h"

namespace orvik {

class TControl;

class TFont {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    // Points; 0 keeps the style's size.
    int Size() const { return size_; }
    void SetSize(int points);

private:
    friend class TControl;
    explicit TFont(TControl& owner) : owner_(owner) {}
    void Apply() const;

    TControl& owner_;
    TColor color_ = clDefault;
    bool bold_ = false;
    int size_ = 0;
};

} // namespace orvik
