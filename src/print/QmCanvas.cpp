#include "print/QmCanvas.h"

#include "print/QmFontMapper.h"
#include "print/QmFuncs.h"
#include "print/QmObjects.h"
#include "print/QmPageList.h"

namespace orvik {

TQmCanvas::TQmCanvas(TQmPageList& document) : document_(document), resources_(document.Resources())
{
    brush_.SetColor(0xFFFFFF);
    brush_.SetStyle(TQmBrushStyle::Clear);
}

bool TQmCanvas::CompareGraphics() const { return resources_.Graphics().CompareGraphics; }

void TQmCanvas::SetCompareGraphics(bool value) { resources_.Graphics().CompareGraphics = value; }

TQmPen* TQmCanvas::pooledPen()
{
    penKey_.Assign(pen_);
    return resources_.Pens().Add(penKey_);
}

TQmBrush* TQmCanvas::pooledBrush()
{
    brushKey_.Assign(brush_);
    return resources_.Brushes().Add(brushKey_);
}

TQmFont* TQmCanvas::pooledFont()
{
    fontKey_.Assign(font_);
    fontKey_.SetAngle(angle_);
    return resources_.Fonts().Add(fontKey_);
}

bool TQmCanvas::pageToDrawOn()
{
    if (document_.Count() > 0) return true;
    lastObject_ = nullptr;
    return false;
}

void TQmCanvas::add(std::unique_ptr<TQmBaseObject> object)
{
    lastObject_ = document_.AddObject(std::move(object), CoordsRelativeTo);
    if (auto* visible = dynamic_cast<TQmVisibleObject*>(lastObject_)) visible->Visible = true;
}

void TQmCanvas::Line(long double x1, long double y1, long double x2, long double y2, TQmMeasurement measurement)
{
    if (!pageToDrawOn()) return;
    auto line = std::make_unique<TQmLineObject>(resources_);
    line->SetPen(pooledPen());
    line->SetRect(measurement, {x1, y1, x2, y2});
    add(std::move(line));
}

void TQmCanvas::Line(long double x1, long double y1, long double x2, long double y2)
{
    Line(x1, y1, x2, y2, DefaultMeasurement);
}

void TQmCanvas::Rectangle(long double x1, long double y1, long double x2, long double y2, TQmMeasurement measurement)
{
    if (!pageToDrawOn()) return;
    auto rectangle = std::make_unique<TQmRectangleShape>(resources_);
    rectangle->SetBrush(pooledBrush());
    rectangle->SetPen(pooledPen());
    rectangle->SetRect(measurement, {x1, y1, x2, y2});
    add(std::move(rectangle));
}

void TQmCanvas::Rectangle(long double x1, long double y1, long double x2, long double y2)
{
    Rectangle(x1, y1, x2, y2, DefaultMeasurement);
}

void TQmCanvas::TextOut(long double x, long double y, const std::optional<TQmRect>& clipRect, const std::string& text,
                        long double angle, TQmMeasurement measurement)
{
    if (!pageToDrawOn()) return;
    auto object = std::make_unique<TQmTextObject>(resources_);
    object->SetCorner(qmX1, measurement, x);
    object->SetCorner(qmY1, measurement, y);
    object->SetText(text);
    if (clipRect) object->SetClipRect(measurement, *clipRect);
    else object->SetClipRect(qmInches, {-1, -1, -1, -1});
    angle_ = angle;
    try {
        object->SetFont(pooledFont());
    } catch (...) {
        angle_ = 0;
        throw;
    }
    angle_ = 0;
    object->SetBrush(pooledBrush());
    object->SetPen(pooledPen());
    add(std::move(object));
}

void TQmCanvas::TextOut(long double x, long double y, const std::string& text, TQmMeasurement measurement)
{
    TextOut(x, y, std::nullopt, text, 0, measurement);
}

void TQmCanvas::TextOut(long double x, long double y, const std::string& text)
{
    TextOut(x, y, text, DefaultMeasurement);
}

void TQmCanvas::TextOutCenter(long double x, long double y, const std::string& text, TQmMeasurement measurement)
{
    const long double width = TextExtent(text).GetValue(measurement);
    TextOut(x - width / 2, y, text, measurement);
}

long double TQmCanvas::measuredHeight(const std::string& text, long double width, long double padding)
{
    TQmFontMapper& mapper = QmFontMapper();
    const int resolution = mapper.ReferenceResolution();
    const int right = static_cast<int>(QmRound((width - 2 * padding) * resolution));
    mapper.WordWrap = WordWrap;
    const long double height = mapper.WrappedHeight(font_, {0, 0, right, 0}, text);
    return static_cast<long double>(QmRound(height * resolution)) / resolution + 2 * padding;
}

void TQmCanvas::TextBox(long double x1, long double y1, long double x2, long double y2, const std::string& text,
                        TQmAlignment alignment, long double padding, TQmVertAlignment vertAlignment,
                        TQmMeasurement measurement)
{
    if (!pageToDrawOn()) return;
    auto box = std::make_unique<TQmTextBoxObject>(resources_);
    box->SetCorner(qmX1, measurement, x1);
    box->SetCorner(qmY1, measurement, y1);
    box->SetCorner(qmX2, measurement, x2);
    const long double pad = ConvertValue(padding, measurement, qmInches);
    const long double top = box->GetCorner(qmY1, qmInches);
    long double height = 0;
    if (y2 == 0 || vertAlignment != qmTop) {
        height = measuredHeight(text, box->GetCorner(qmX2, qmInches) - box->GetCorner(qmX1, qmInches), pad);
        if (y2 != 0) box->SetCorner(qmY2, measurement, y2);
        else box->SetCorner(qmY2, qmInches, top + height);
    } else {
        box->SetCorner(qmY2, measurement, y2);
        height = box->GetCorner(qmY2, qmInches) - top;
    }
    box->SetPadding(pad);
    box->SetTextHeight(height);
    box->SetAlignment(alignment);
    box->SetVertAlignment(vertAlignment);
    box->SetBrush(pooledBrush());
    box->SetFont(pooledFont());
    box->SetPen(pooledPen());
    box->SetText(text);
    box->SetWordBreak(WordWrap);
    add(std::move(box));
}

void TQmCanvas::StretchDraw(long double x1, long double y1, long double x2, long double y2, const TQmGraphic& graphic,
                            TQmMeasurement measurement)
{
    if (!pageToDrawOn()) return;
    auto picture = std::make_unique<TQmGraphicObject>(resources_);
    picture->SetGraphic(graphic);
    picture->CopyMode = CopyMode;
    picture->SetRect(measurement, {x1, y1, x2, y2});
    add(std::move(picture));
}

void TQmCanvas::SetFont(const std::string& name, int size, TQmColor color, TQmFontStyles style)
{
    if (!name.empty()) font_.SetName(name);
    font_.SetSize(size);
    font_.SetColor(color);
    font_.SetStyle(style);
}

const TQmValue& TQmCanvas::TextExtent(const std::string& text)
{
    textWidth_.SetAsInches(TextExtentInches(text, font_).X);
    return textWidth_;
}

long double TQmCanvas::TextBoxHeight(const std::string& text, long double width, TQmMeasurement measurement)
{
    const long double height =
        measuredHeight(text, ConvertValue(width, measurement, qmInches), boxPadding_.AsInches());
    return ConvertValue(height, qmInches, measurement);
}

} // namespace orvik
