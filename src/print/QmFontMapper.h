#pragma once
// The library's single text placer. Text is measured at a fixed high reference resolution, so
// widths and heights in inches do not depend on the device, and a line is drawn with one advance
// per character scaled from that measurement to the device, the fractions carried from character
// to character: a line takes the same share of the page on the screen, on paper and in a PDF.
#include "print/QmDrawTools.h"
#include "print/QmTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace orvik {

class TQmDrawTarget;

// Pixels per inch text is measured at.
inline constexpr int QmDefaultReferenceResolution = 7200;

class TQmFontMapper {
public:
    // Whether WrapText breaks lines at all.
    bool WordWrap = true;

    int ReferenceResolution() const { return referenceResolution_; }
    // Measuring at another resolution (3600 is the other one the layouts were made with).
    void SetReferenceResolution(int resolution);

    // The resolution of the last measurement, the reference one before any.
    int Resolution() const { return resolution_; }
    int DevicePpi() const { return devicePpi_; }
    const std::vector<int>& Advances() const { return advances_; }

    // One line of text in the target's font: width and height in inches.
    TQmPoint TextExtent(const TQmDrawTarget& target, const std::string& text) const;
    long double TextWidth(const TQmDrawTarget& target, const std::string& text) const;
    long double LineHeight(const TQmDrawTarget& target, const std::string& text) const;

    // The text with its cell's top-left corner at (x, y) in the target's font, each character
    // advanced by its measured width scaled to the font's resolution.
    void TextOut(TQmDrawTarget& target, int x, int y, const std::optional<TQmIntRect>& clip, const std::string& text,
                 bool forScreen);
    // Breaks the text into lines that fit the rectangle (device pixels), draws each aligned and
    // returns the height of the lines in inches.
    long double WrapText(TQmDrawTarget& target, const TQmIntRect& rect, bool forScreen, TQmAlignment alignment,
                         const std::string& text);
    // The height in inches the text takes in the font, wrapped into the rectangle given in pixels
    // of the reference resolution.
    long double WrappedHeight(const TQmDrawFont& font, const TQmIntRect& rect, const std::string& text);

    // The advances of characters measured widths[i] pixels wide at resolution, in pixels of
    // devicePpi; the fractions carry until they pass one pixel.
    static std::vector<int> CalcAdvances(const std::vector<int>& widths, int resolution, int devicePpi);

private:
    TQmPoint measure(const TQmDrawFont& font, const std::string& text) const;
    void begin(int devicePpi, bool forScreen);
    long double wrap(const TQmDrawFont& font, TQmDrawTarget* target, const TQmIntRect& rect, TQmAlignment alignment,
                     const std::string& text);

    int referenceResolution_ = QmDefaultReferenceResolution;
    int resolution_ = QmDefaultReferenceResolution;
    int devicePpi_ = QmDefaultReferenceResolution;
    bool forScreen_ = false;
    std::vector<int> advances_;
};

// The one text placer of the library.
TQmFontMapper& QmFontMapper();

} // namespace orvik
