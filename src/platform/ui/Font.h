#pragma once
// The font of one control: colour, boldness, slant, size and typeface, applied at once.
#include "platform/ui/UiTypes.h"

#include <string>

namespace orvik {

class TControl;

class TFont {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    bool Italic() const { return italic_; }
    void SetItalic(bool italic);
    // Points; 0 keeps the style's size.
    int Size() const { return size_; }
    void SetSize(int points);
    // A font family ("Liberation Serif"); empty keeps the style's.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);

private:
    friend class TControl;
    explicit TFont(TControl& owner) : owner_(owner) {}
    void Apply() const;

    TControl& owner_;
    TColor color_ = clDefault;
    bool bold_ = false;
    bool italic_ = false;
    int size_ = 0;
    std::string name_;
};

} // namespace orvik
