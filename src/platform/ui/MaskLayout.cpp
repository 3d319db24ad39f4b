#include "platform/ui/MaskLayout.h"

#include <cctype>

namespace orvik {
namespace {

// The Polish date separator: day.month.year.
constexpr char DateSeparator = '.';

bool Fits(char maskChar, char ch)
{
    return std::isdigit(static_cast<unsigned char>(ch)) && (maskChar == '0' || maskChar == '9');
}

} // namespace

MaskLayout::MaskLayout(const std::string& mask)
{
    std::string body = mask;
    const std::size_t first = mask.find(';');
    if (first != std::string::npos) {
        body = mask.substr(0, first);
        const std::size_t second = mask.find(';', first + 1);
        const std::string save = mask.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        saveLiterals_ = save != "0";
        if (second != std::string::npos && second + 1 < mask.size()) blank_ = mask[second + 1];
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '!' || c == '>' || c == '<') continue;
        if (c == '\\' && i + 1 < body.size()) places_.push_back({true, body[++i]});
        else if (c == '0' || c == '9') places_.push_back({false, c});
        else if (c == '/') places_.push_back({true, DateSeparator});
        else places_.push_back({true, c});
    }
}

std::string MaskLayout::Format(const std::string& text) const
{
    std::string result;
    std::size_t next = 0;
    for (const Place& place : places_) {
        if (place.literal) {
            if (next < text.size() && text[next] == place.ch) ++next;
            if (saveLiterals_) result += place.ch;
            continue;
        }
        if (next < text.size() && Fits(place.ch, text[next])) {
            result += text[next++];
        } else {
            // A blank typed as a blank takes the place; anything else (a separator come early)
            // leaves it empty and waits for the place it fits.
            if (next < text.size() && (text[next] == ' ' || text[next] == blank_)) ++next;
            result += ' ';
        }
    }
    return result;
}

std::string MaskLayout::QtMask() const
{
    std::string mask;
    for (const Place& place : places_) {
        if (place.literal) {
            mask += '\\';
            mask += place.ch;
        } else {
            // Qt's "0" is a digit that may stay empty; a half-typed date is kept as it is.
            mask += '0';
        }
    }
    return mask + ';' + blank_;
}

} // namespace orvik
