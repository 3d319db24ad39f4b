#pragma once
// A surface the library draws on in device pixels, in place of the desktop platform's device
// context: an image (the preview), a PDF file or the printer. It holds a current pen, brush and
// font, as a device context does, and draws the way the report layouts were made for: text is
// placed by the top-left corner of its cell, a solid brush paints the background of text, right
// and bottom edges of filled shapes are exclusive, and a line does not set its end point.
#include "print/QmDrawTools.h"
#include "print/QmTypes.h"

#include <optional>
#include <string>
#include <vector>

#include <QPainter>

class QImage;
class QPaintDevice;
class QTextDocument;

namespace orvik {

class TQmGraphic;

// The raster operations of a stretched bitmap (copy modes).
namespace QmCopyMode {
inline constexpr int Blackness = 0x00000042;
inline constexpr int NotSrcErase = 0x001100A6;
inline constexpr int NotSrcCopy = 0x00330008;
inline constexpr int SrcErase = 0x00440328;
inline constexpr int DstInvert = 0x00550009;
inline constexpr int PatInvert = 0x005A0049;
inline constexpr int SrcInvert = 0x00660046;
inline constexpr int SrcAnd = 0x008800C6;
inline constexpr int MergePaint = 0x00BB0226;
inline constexpr int MergeCopy = 0x00C000CA;
inline constexpr int SrcCopy = 0x00CC0020;
inline constexpr int SrcPaint = 0x00EE0086;
inline constexpr int PatCopy = 0x00F00021;
inline constexpr int PatPaint = 0x00FB0A09;
inline constexpr int Whiteness = 0x00FF0062;
} // namespace QmCopyMode

// Flags of DrawText.
namespace QmTextFormat {
inline constexpr int Left = 0;
inline constexpr int Center = 1;
inline constexpr int Right = 2;
inline constexpr int WordBreak = 16;
inline constexpr int ExpandTabs = 64;
inline constexpr int NoClip = 256;
} // namespace QmTextFormat

struct TQmTextMetrics {
    int Height = 0; // ascent + descent: the height of a text cell
    int Ascent = 0;
    int Descent = 0;
};

class TQmDrawTarget {
public:
    // Draws on device, whose pixels are dpiX by dpiY per inch. isPrinter marks the printer's
    // pages (objects that are not printable are skipped there).
    TQmDrawTarget(QPaintDevice& device, int dpiX, int dpiY, bool isPrinter = false);
    ~TQmDrawTarget();
    TQmDrawTarget(const TQmDrawTarget&) = delete;
    TQmDrawTarget& operator=(const TQmDrawTarget&) = delete;

    // False when the device could not be painted on.
    bool Active() const { return painter_.isActive(); }
    int DpiX() const { return dpiX_; }
    int DpiY() const { return dpiY_; }
    bool IsPrinter() const { return isPrinter_; }

    TQmDrawPen& Pen() { return pen_; }
    TQmDrawBrush& Brush() { return brush_; }
    // Its resolution starts as the target's vertical resolution.
    TQmDrawFont& Font() { return font_; }
    const TQmDrawPen& Pen() const { return pen_; }
    const TQmDrawBrush& Brush() const { return brush_; }
    const TQmDrawFont& Font() const { return font_; }
    int CopyMode() const { return copyMode_; }
    void SetCopyMode(int value) { copyMode_ = value; }

    void MoveTo(int x, int y);
    // A line from the current position, without its end point; the end becomes the position.
    void LineTo(int x, int y);
    // A closed polygon outlined with the pen and filled with the brush.
    void Polygon(const std::vector<TQmIntPoint>& points);
    // Outlined with the pen, filled with the brush; covers Left..Right-1 and Top..Bottom-1.
    void Rectangle(const TQmIntRect& rect);
    void FillRect(const TQmIntRect& rect, TQmColor color);
    // The one device pixel the point falls on, however the page is placed and scaled.
    void SetPixel(int x, int y, TQmColor color);

    // One line of text whose cell has its top-left corner at (x, y), turned by the font's
    // escapement around that corner; clipped to clip when given. advances, when given, are
    // the distances between the origins of consecutive characters.
    void TextOut(int x, int y, const std::string& text, const std::optional<TQmIntRect>& clip = std::nullopt,
                 const std::vector<int>* advances = nullptr);
    // Text laid out in a rectangle (QmTextFormat flags): lines break at line ends and, with
    // WordBreak, between words; each line is aligned and the text clipped to the rectangle.
    void DrawText(const TQmIntRect& rect, const std::string& text, int format);

    // Width and height of one line of text in the current font, device pixels.
    TQmIntPoint TextExtent(const std::string& text) const;
    TQmTextMetrics TextMetrics() const;

    // A picture stretched into the rectangle.
    void StretchDraw(const TQmIntRect& rect, const TQmGraphic& graphic);
    // Pixels stretched into the rectangle combined with the target by a copy mode (any other
    // value copies). Exact on images; PDF files and printers take a plain copy.
    void StretchDrawImage(const TQmIntRect& rect, const QImage& image, int copyMode);

    // A laid-out rich-text document: its units scaled by scaleX, scaleY to device pixels, its
    // top-left corner at origin (device pixels), only the part within clip (its own units).
    void DrawDocument(const QTextDocument& document, const QPointF& origin, qreal scaleX, qreal scaleY,
                      const QRectF& clip);

    // Later drawing stays inside the rectangle (intersected with an earlier clip).
    void IntersectClipRect(const TQmIntRect& rect);
    void ResetClip();

    // Where a page lands on a sheet: the page's corner at (originX, originY) of the device,
    // reduced by scale. Clipping is reset with it.
    void SetPlacement(int originX, int originY, long double scale);
    // The same with a scale of its own in each direction (a page fitted onto a zoomed sheet).
    void SetPlacement(int originX, int originY, long double scaleX, long double scaleY);

private:
    void applyPen();
    void applyBrush();
    void drawLineOfText(const QString& text, int x, int y, const std::vector<int>* advances);

    QPainter painter_;
    int dpiX_;
    int dpiY_;
    bool isPrinter_;
    bool rasterOps_;
    TQmDrawPen pen_;
    TQmDrawBrush brush_;
    TQmDrawFont font_;
    int copyMode_ = QmCopyMode::SrcCopy;
    TQmIntPoint position_;
};

} // namespace orvik
