#pragma once
// The pen, brush and font of a draw target: plain values with a change report, in place of the
// desktop platform's drawing objects. Colours are 32-bit values 0x00BBGGRR; fonts are given in
// points and become device pixels at their resolution when drawn.
#include <cstdint>
#include <functional>
#include <string>

class QColor;
class QFont;

namespace orvik {

using TQmColor = std::int32_t;

enum class TQmBrushStyle : int { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };
enum class TQmPenStyle : int { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
enum class TQmPenMode : int {
    Black, White, Nop, Not, Copy, NotCopy, MergePenNot, MaskPenNot,
    MergeNotPen, MaskNotPen, Merge, NotMerge, Mask, NotMask, Xor, NotXor
};

enum class TQmAlignment : int { LeftJustify, RightJustify, Center };

struct TQmFontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool operator==(const TQmFontStyles&) const = default;
};

// Each setter reports through OnChange only when the value changes; Assign reports once when
// anything changed.
class TQmDrawPen {
public:
    std::function<void()> OnChange;

    TQmColor Color() const { return color_; }
    int Width() const { return width_; }
    TQmPenStyle Style() const { return style_; }
    TQmPenMode Mode() const { return mode_; }
    // A geometric pen is Width pixels wide with square ends and mitre joins. Otherwise the pen
    // is one pixel wide up to width 1, and Width pixels with round ends above.
    bool Geometric() const { return geometric_; }

    void SetColor(TQmColor value);
    void SetWidth(int value);
    void SetStyle(TQmPenStyle value);
    void SetMode(TQmPenMode value);
    void SetGeometric(bool value);
    void Assign(const TQmDrawPen& source);

private:
    TQmColor color_ = 0;
    int width_ = 1;
    TQmPenStyle style_ = TQmPenStyle::Solid;
    TQmPenMode mode_ = TQmPenMode::Copy;
    bool geometric_ = false;
};

class TQmDrawBrush {
public:
    std::function<void()> OnChange;

    TQmColor Color() const { return color_; }
    TQmBrushStyle Style() const { return style_; }

    // A colour given to a clear brush makes it solid: the report tables colour cells that way.
    void SetColor(TQmColor value);
    void SetStyle(TQmBrushStyle value);
    void Assign(const TQmDrawBrush& source);

private:
    TQmColor color_ = 0xFFFFFF;
    TQmBrushStyle style_ = TQmBrushStyle::Solid;
};

class TQmDrawFont {
public:
    std::function<void()> OnChange;

    const std::string& Name() const { return name_; }
    int Size() const { return size_; }
    TQmColor Color() const { return color_; }
    std::uint8_t Charset() const { return charset_; }
    TQmFontStyles Style() const { return style_; }
    // Device pixels per inch the size is turned into.
    int PixelsPerInch() const { return pixelsPerInch_; }
    // Turn of the text line in tenths of a degree, counter-clockwise.
    int Escapement() const { return escapement_; }

    void SetName(const std::string& value);
    void SetSize(int value);
    void SetColor(TQmColor value);
    void SetCharset(std::uint8_t value);
    void SetStyle(TQmFontStyles value);
    void SetPixelsPerInch(int value);
    void SetEscapement(int value);
    // Copies every attribute except the resolution, which belongs to the device.
    void Assign(const TQmDrawFont& source);

    // The height of the em square in device pixels: size x resolution / 72, rounded.
    int EmPixels() const;

private:
    std::string name_ = "Arial";
    int size_ = 10;
    TQmColor color_ = 0;
    std::uint8_t charset_ = 1;
    TQmFontStyles style_;
    int pixelsPerInch_ = 96;
    int escapement_ = 0;
};

QColor QmQtColor(TQmColor color);

// The installed face for a face name the reports use: the metric-compatible Liberation fonts
// stand in for Arial, Arial Narrow and Times New Roman.
std::string QmFaceName(const std::string& name);

// The Qt font of a draw font at its resolution: em pixels, no kerning, no hinting, so widths
// scale with the resolution and agree on screen, on paper and in a PDF.
QFont QmQtFont(const TQmDrawFont& font);

} // namespace orvik
