#include "print/QmFontMapper.h"

#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"

#include <QFontMetrics>
#include <QString>

#include <cmath>

namespace orvik {
namespace {

// The device resolution text is measured at for the screen.
constexpr int ScreenResolution = 96;

// The next word of rest, with the blank or carriage return it ends with, taken off rest.
std::string takeWord(std::string& rest)
{
    const std::size_t blank = rest.find(' ');
    const std::size_t cr = rest.find('\r');
    std::size_t cut = blank;
    if (cr != std::string::npos && (blank == std::string::npos || cr < blank)) cut = cr;
    const std::size_t length = cut == std::string::npos ? rest.size() : cut + 1;
    std::string word = rest.substr(0, length);
    rest.erase(0, length);
    return word;
}

std::string withoutTrailingBlanks(std::string line)
{
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.pop_back();
    return line;
}

} // namespace

void TQmFontMapper::SetReferenceResolution(int resolution)
{
    referenceResolution_ = resolution;
    resolution_ = resolution;
}

void TQmFontMapper::begin(int devicePpi, bool forScreen)
{
    resolution_ = forScreen ? ScreenResolution : referenceResolution_;
    devicePpi_ = devicePpi;
    forScreen_ = forScreen;
    advances_.clear();
}

TQmPoint TQmFontMapper::measure(const TQmDrawFont& font, const std::string& text) const
{
    const QFontMetrics& metrics = MeasuringMetrics(font, resolution_);
    return {static_cast<long double>(metrics.horizontalAdvance(QString::fromStdString(text))) / resolution_,
            static_cast<long double>(metrics.ascent() + metrics.descent()) / resolution_};
}

TQmPoint TQmFontMapper::TextExtent(const TQmDrawTarget& target, const std::string& text) const
{
    return measure(target.Font(), text);
}

long double TQmFontMapper::TextWidth(const TQmDrawTarget& target, const std::string& text) const
{
    return TextExtent(target, text).X;
}

long double TQmFontMapper::LineHeight(const TQmDrawTarget& target, const std::string& text) const
{
    return TextExtent(target, text).Y;
}

std::vector<int> TQmFontMapper::CalcAdvances(const std::vector<int>& widths, int resolution, int devicePpi)
{
    std::vector<int> advances;
    long double carry = 0;
    for (int width : widths) {
        const long double exact = static_cast<long double>(width) / resolution * devicePpi;
        int advance = static_cast<int>(std::trunc(exact));
        carry += exact - std::trunc(exact);
        if (carry > 1) {
            const long double whole = std::trunc(carry);
            advance += static_cast<int>(whole);
            carry -= whole;
        }
        advances.push_back(advance);
    }
    return advances;
}

void TQmFontMapper::TextOut(TQmDrawTarget& target, int x, int y, const std::optional<TQmIntRect>& clip,
                            const std::string& text, bool forScreen)
{
    begin(target.Font().PixelsPerInch(), forScreen);
    const QFontMetrics& metrics = MeasuringMetrics(target.Font(), resolution_);
    std::vector<int> widths;
    for (char32_t c : QString::fromStdString(text).toUcs4())
        widths.push_back(metrics.horizontalAdvance(QString::fromUcs4(&c, 1)));
    advances_ = CalcAdvances(widths, resolution_, devicePpi_);
    target.TextOut(x, y, text, clip, advances_.empty() ? nullptr : &advances_);
}

long double TQmFontMapper::WrapText(TQmDrawTarget& target, const TQmIntRect& rect, bool forScreen,
                                    TQmAlignment alignment, const std::string& text)
{
    begin(target.Font().PixelsPerInch(), forScreen);
    return wrap(target.Font(), &target, rect, alignment, text);
}

long double TQmFontMapper::WrappedHeight(const TQmDrawFont& font, const TQmIntRect& rect, const std::string& text)
{
    // Laid out on the measuring surface itself: nothing is drawn.
    begin(referenceResolution_, false);
    return wrap(font, nullptr, rect, TQmAlignment::LeftJustify, text);
}

long double TQmFontMapper::wrap(const TQmDrawFont& font, TQmDrawTarget* target, const TQmIntRect& rect,
                                TQmAlignment alignment, const std::string& text)
{
    const TQmDrawFont drawnFont = font; // drawing a line may change the target's font state
    const int devicePpi = devicePpi_;
    const bool forScreen = forScreen_;
    auto width = [&](const std::string& s) { return measure(drawnFont, s).X; };
    auto placeLine = [&](const std::string& raw, int index) {
        const std::string line = withoutTrailingBlanks(raw);
        const int available = rect.Right - rect.Left;
        const int lineWidth = static_cast<int>(QmRound(width(line) * devicePpi));
        int x = rect.Left;
        if (alignment == TQmAlignment::RightJustify) x = rect.Left + (available - lineWidth);
        else if (alignment == TQmAlignment::Center) x = rect.Left + (available - lineWidth) / 2;
        const int y = rect.Top + static_cast<int>(QmRound(measure(drawnFont, line).Y * index * devicePpi));
        if (target) TextOut(*target, x, y, rect, line, forScreen);
    };

    const long double boxWidth = static_cast<long double>(rect.Right - rect.Left) / devicePpi;
    std::string rest = ReplaceText(text, "\r\n", "\r");
    std::string line;
    int lineIndex = 0;
    bool forceBreak = false;
    while (!rest.empty()) {
        std::string word = takeWord(rest);
        if ((width(line + word) > boxWidth || forceBreak) && WordWrap) {
            if (width(word) > boxWidth) {
                // A word wider than the box ends the line in progress and overflows it.
                line += word;
                word.clear();
            }
            placeLine(line, lineIndex);
            line.clear();
            ++lineIndex;
            forceBreak = false;
        }
        line += word;
        if (!word.empty() && word.back() == '\r') forceBreak = true;
    }
    if (!line.empty()) {
        placeLine(line, lineIndex);
        ++lineIndex;
    }
    return measure(drawnFont, text).Y * lineIndex;
}

TQmFontMapper& QmFontMapper()
{
    static TQmFontMapper mapper;
    return mapper;
}

} // namespace orvik
