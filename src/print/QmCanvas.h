#pragma once
// The drawing interface of a document. Nothing is painted here: every call creates one page
// object with the canvas's current pen, brush and font as shared pool entries, moves it from the
// chosen origin onto the page and appends it to the current page. Lengths cross in a measurement
// (millimetres unless told otherwise) and are held in inches.
#include "print/QmDrawTools.h"
#include "print/QmResource.h"
#include "print/QmTypes.h"

#include <optional>
#include <string>

namespace orvik {

class TQmBaseObject;
class TQmGraphic;
class TQmPageList;

class TQmCanvas {
public:
    explicit TQmCanvas(TQmPageList& document);
    TQmCanvas(const TQmCanvas&) = delete;
    TQmCanvas& operator=(const TQmCanvas&) = delete;

    // What the next objects are drawn with. The brush starts clear, the font as Arial 10.
    TQmDrawBrush& Brush() { return brush_; }
    TQmDrawFont& Font() { return font_; }
    TQmDrawPen& Pen() { return pen_; }

    TQmCoordsRelative CoordsRelativeTo = qmFromPage;
    TQmMeasurement DefaultMeasurement = qmMillimeters;
    // Given to every picture object.
    int CopyMode = 0x00CC0020; // SRCCOPY
    // Whether text boxes wrap their text at blanks.
    bool WordWrap = true;

    // Whether the picture pool shares pictures equal by content.
    bool CompareGraphics() const;
    void SetCompareGraphics(bool value);

    // The object the latest drawing call added (none when there was no page to add it to).
    TQmBaseObject* LastObject() const { return lastObject_; }

    void Line(long double x1, long double y1, long double x2, long double y2, TQmMeasurement measurement);
    void Line(long double x1, long double y1, long double x2, long double y2);
    void Rectangle(long double x1, long double y1, long double x2, long double y2, TQmMeasurement measurement);
    void Rectangle(long double x1, long double y1, long double x2, long double y2);
    // A line of text whose cell has its top-left corner at (x, y), turned by angle degrees
    // counter-clockwise, clipped to clipRect when given.
    void TextOut(long double x, long double y, const std::optional<TQmRect>& clipRect, const std::string& text,
                 long double angle, TQmMeasurement measurement);
    void TextOut(long double x, long double y, const std::string& text, TQmMeasurement measurement);
    void TextOut(long double x, long double y, const std::string& text);
    // The text centred on x in the current font; y stays the top of its cell.
    void TextOutCenter(long double x, long double y, const std::string& text, TQmMeasurement measurement);
    // A framed text box; y2 = 0 makes it as tall as its wrapped text and the padding.
    void TextBox(long double x1, long double y1, long double x2, long double y2, const std::string& text,
                 TQmAlignment alignment, long double padding, TQmVertAlignment vertAlignment,
                 TQmMeasurement measurement);
    // The picture stretched into the rectangle.
    void StretchDraw(long double x1, long double y1, long double x2, long double y2, const TQmGraphic& graphic,
                     TQmMeasurement measurement);

    // An empty name keeps the face.
    void SetFont(const std::string& name, int size, TQmColor color, TQmFontStyles style);
    // The width of the text in the current font, measured at 600 per inch. The value belongs to
    // the canvas and is overwritten by the next call.
    const TQmValue& TextExtent(const std::string& text);
    // The height a text box of that width needs for the text: the wrapped lines and 1 mm of
    // padding above and below.
    long double TextBoxHeight(const std::string& text, long double width, TQmMeasurement measurement);

private:
    // The wrapped height of the text in a box of width inches with padding inches.
    long double measuredHeight(const std::string& text, long double width, long double padding);
    TQmPen* pooledPen();
    TQmBrush* pooledBrush();
    TQmFont* pooledFont();
    // A document without pages takes no objects (and no pool entries for them).
    bool pageToDrawOn();
    void add(std::unique_ptr<TQmBaseObject> object);

    TQmPageList& document_;
    TQmResourceTable& resources_;
    TQmDrawBrush brush_;
    TQmDrawFont font_;
    TQmDrawPen pen_;
    long double angle_ = 0;
    TQmBrush brushKey_;
    TQmFont fontKey_;
    TQmPen penKey_;
    TQmBaseObject* lastObject_ = nullptr;
    TQmValue textWidth_;
    TQmValue boxPadding_{qmMillimeters, 1};
};

} // namespace orvik
