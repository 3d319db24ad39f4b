#pragma once
// The page objects a canvas creates: a single line of text, a line, a rectangle, a picture and a
// text box.
#include "print/QmClasses.h"
#include "print/QmDrawTools.h"
#include "print/QmGraphics.h"

namespace orvik {

// One line of text whose cell has its top-left corner at the anchor (X1, Y1), turned by the
// font's angle around it. The tokens {PAGE}, {NUMPAGES}, {DATE} and {TIME} are replaced when drawn.
class TQmTextObject : public TQmBaseTextObject {
public:
    using TQmBaseTextObject::TQmBaseTextObject;

    TQmObjectID GetObjectID() const override { return qmTextObjectID; }
    void Draw(TQmDrawTarget& target, const TQmDrawInfo& info) override;
    // Moves the anchor only and reports nothing.
    void Offset(TQmMeasurement measurement, long double dX, long double dY) override;
    // The outlines of the glyphs, tokens as they stand; both coordinates at PpiX.
    TQmPolygon GetBoundingPolygon(const TQmDrawInfo& info) const override;
};

class TQmLineObject : public TQmSimpleSolidShape {
public:
    using TQmSimpleSolidShape::TQmSimpleSolidShape;

    TQmObjectID GetObjectID() const override { return qmLineObjectID; }
    void Draw(TQmDrawTarget& target, const TQmDrawInfo& info) override;
    // The ends grown by 3 pixels on every side, so a thin line can be hit.
    TQmPolygon GetBoundingPolygon(const TQmDrawInfo& info) const override;
};

class TQmRectangleShape : public TQmSimpleSolidShape {
public:
    using TQmSimpleSolidShape::TQmSimpleSolidShape;

    TQmObjectID GetObjectID() const override { return qmRectangleShapeID; }
    void Draw(TQmDrawTarget& target, const TQmDrawInfo& info) override;
};

// A pooled picture stretched into the rectangle; it takes no pen or brush.
class TQmGraphicObject : public TQmSimpleSolidShape {
public:
    using TQmSimpleSolidShape::TQmSimpleSolidShape;

    int CopyMode = 0x00CC0020; // SRCCOPY
    // The depth a bitmap prints at.
    TQmPixelFormat PixelFormat = TQmPixelFormat::Bit8;

    TQmGraphic* Graphic() const { return graphic_; }
    // Pools the picture (an icon as a bitmap) in place of the one held; a bitmap gives its
    // pixel format.
    void SetGraphic(const TQmGraphic& picture);

    TQmObjectID GetObjectID() const override { return qmGraphicObjectID; }
    void Draw(TQmDrawTarget& target, const TQmDrawInfo& info) override;
    void LoadFromValueList(const TQmValueList& list) override;
    void SaveToValueList(TQmValueList& list) const override;

private:
    TQmGraphic* graphic_ = nullptr;
};

// Text laid out in a framed box: aligned left, right or centred, at the top, middle or bottom
// of the box by the height of its text, inside a padding.
class TQmTextBoxObject : public TQmBaseTextObject {
public:
    using TQmBaseTextObject::TQmBaseTextObject;

    TQmAlignment Alignment() const { return alignment_; }
    bool ClipText() const { return clipText_; } // kept and stored only
    long double Padding() const { return padding_; } // inches
    long double TextHeight() const { return textHeight_; } // inches
    TQmVertAlignment VertAlignment() const { return vertAlignment_; }
    bool WordBreak() const { return wordBreak_; }
    // Each reports only when the value changes.
    void SetAlignment(TQmAlignment value);
    void SetClipText(bool value);
    void SetPadding(long double inches);
    void SetTextHeight(long double inches);
    void SetVertAlignment(TQmVertAlignment value);
    void SetWordBreak(bool value);

    // The rectangle the text is laid out in, pixels at the resolution of info.
    TQmIntRect TextRect(const TQmDrawInfo& info) const;

    TQmObjectID GetObjectID() const override { return qmTextBoxObjectID; }
    void Draw(TQmDrawTarget& target, const TQmDrawInfo& info) override;
    void LoadFromValueList(const TQmValueList& list) override;
    void SaveToValueList(TQmValueList& list) const override;

private:
    TQmAlignment alignment_ = TQmAlignment::LeftJustify;
    bool clipText_ = true;
    long double padding_ = 0;
    long double textHeight_ = 0;
    TQmVertAlignment vertAlignment_ = qmTop;
    bool wordBreak_ = true;
};

} // namespace orvik
