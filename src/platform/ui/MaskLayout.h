#pragma once
// An edit mask in the notation of the window descriptions, "!99/99/00;1;_": the mask, whether
// the text keeps the literal characters, and the character shown in empty places. Mask
// characters: 0 a required digit, 9 an optional digit, / the date separator, \ makes the next
// character literal, ! > < only steer how the user types; anything else is a literal.
#include <string>
#include <vector>

namespace orvik {

class MaskLayout {
public:
    explicit MaskLayout(const std::string& mask);

    // The text for a given text: each place takes the next fitting character, literals stay in
    // their places, places left empty hold a blank. Without saved literals they are left out.
    std::string Format(const std::string& text) const;
    // The same mask in Qt's notation, with Qt's blank character.
    std::string QtMask() const;
    char BlankChar() const { return blank_; }
    bool SavesLiterals() const { return saveLiterals_; }

private:
    struct Place {
        bool literal;
        char ch;  // the literal, or the mask character
    };
    std::vector<Place> places_;
    bool saveLiterals_ = true;
    char blank_ = '_';
};

} // namespace orvik
