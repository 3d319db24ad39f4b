#include "platform/ui/Shape.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace orvik {

namespace {

// The figure's widget paints it from its control's brush and pen.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent) : QWidget(parent) {}

    TColor brush = clWhite;
    int pen = 1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto colour = [](TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
        painter.setPen(QPen(Qt::black, pen));
        painter.setBrush(colour(brush));
        // The side of the square is the shorter side of the control, centred in it; the pen stays inside.
        const int side = std::min(width(), height()) - pen;
        const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        const double radius = side / 4.0;
        painter.drawRoundedRect(square, radius, radius);
    }
};

} // namespace

TShape::TShape(TWinControl* parent, const std::string& name) : TControl(parent, name)
{
    SetBounds(0, 0, 65, 65);
}

QWidget* TShape::MakeWidget(QWidget* container)
{
    return new ShapeWidget(container);
}

void TShape::ApplyState()
{
    ShowShape();
}

void TShape::SetBrushColor(TColor color)
{
    brushColor_ = color;
    ShowShape();
}

void TShape::SetPenWidth(int width)
{
    penWidth_ = std::max(1, width);
    ShowShape();
}

void TShape::ShowShape()
{
    if (!HasWidget()) return;
    auto* widget = static_cast<ShapeWidget*>(Widget());
    widget->brush = brushColor_;
    widget->pen = penWidth_;
    widget->update();
}

} // namespace orvik
