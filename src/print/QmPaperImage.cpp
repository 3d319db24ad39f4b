#include "print/QmPaperImage.h"
#include "print/QmErrors.h"

#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmMargins.h"
#include "print/QmPageList.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>

#include <algorithm>

namespace orvik {

void TQmShadow::changed()
{
    if (OnChange) OnChange();
}

void TQmShadow::SetColor(TQmColor value)
{
    if (value == color_) return;
    color_ = value;
    changed();
}

void TQmShadow::SetWidth(int value)
{
    if (value == width_) return;
    width_ = value;
    changed();
}

void TQmShadow::SetVisible(bool value)
{
    if (value == visible_) return;
    visible_ = value;
    changed();
}

void TQmShadow::Assign(const TQmShadow& source)
{
    color_ = source.color_;
    visible_ = source.visible_;
    width_ = source.width_;
    changed();
}

void TQmShadow::Draw(TQmDrawTarget& target, const TQmIntRect& paper) const
{
    if (!visible_) return;
    target.Pen().SetGeometric(false);
    target.Pen().SetStyle(TQmPenStyle::Solid);
    target.Pen().SetWidth(1);
    target.Pen().SetColor(color_);
    target.Brush().SetColor(color_);
    target.Brush().SetStyle(TQmBrushStyle::Solid);
    const int w = width_;
    target.Rectangle({paper.Right + 1, paper.Top + w + 1, paper.Right + w + 1, paper.Bottom + 1});
    target.Rectangle({paper.Left + w + 1, paper.Bottom + 1, paper.Right + w + 1, paper.Bottom + w + 1});
}

TQmPageGrid::TQmPageGrid() : gridStyle_(qmNoGrid), spacing_([this](TQmValue&) { changed(); })
{
    spacing_.SetAsMillimeters(10);
    gridPen_.SetColor(QmColorSilver);
    gridPen_.SetWidth(1);
    gridPen_.OnChange = [this] { changed(); };
}

void TQmPageGrid::changed()
{
    if (OnChange) OnChange();
}

void TQmPageGrid::SetGridStyle(TQmGridStyle value)
{
    if (value == gridStyle_) return;
    gridStyle_ = value;
    changed();
}

TQmPageGrid::TLines TQmPageGrid::Lines(const TQmPoint& pageSize, int resolution) const
{
    TLines lines;
    const long double s = spacing_.AsInches();
    if (gridStyle_ == qmNoGrid || s <= 0) return lines;
    auto at = [&](int k) { return static_cast<int>(QmRound(k * s * resolution)); };
    const std::int64_t columns = QmRound(pageSize.X / s);
    const std::int64_t rows = QmRound(pageSize.Y / s);
    for (int i = 1; i <= columns; ++i) lines.X.push_back(at(i));
    for (int j = 1; j <= rows; ++j) lines.Y.push_back(at(j));
    return lines;
}

void TQmPageGrid::Draw(TQmDrawTarget& target, const TQmPoint& pageSize, int resolution) const
{
    const TLines lines = Lines(pageSize, resolution);
    target.Pen().Assign(gridPen_);
    const int right = static_cast<int>(QmRound(resolution * pageSize.X));
    const int bottom = static_cast<int>(QmRound(resolution * pageSize.Y));
    if (gridStyle_ == qmLines) {
        for (int x : lines.X) {
            target.MoveTo(x, 0);
            target.LineTo(x, bottom);
        }
        for (int y : lines.Y) {
            target.MoveTo(0, y);
            target.LineTo(right, y);
        }
        return;
    }
    for (int x : lines.X)
        for (int y : lines.Y) target.SetPixel(x, y, gridPen_.Color());
}

TQmPaperImage::TQmPaperImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
}

void TQmPaperImage::EndPaintUpdate()
{
    if (paintCount_ > 0) --paintCount_;
    if (paintCount_ == 0) update();
}

void TQmPaperImage::SetZoom(int value)
{
    if (value == zoom_) return;
    zoom_ = value;
    update();
}

void TQmPaperImage::SetGutters(const TQmIntRect& value)
{
    if (value.Left == gutters_.Left && value.Top == gutters_.Top && value.Right == gutters_.Right
        && value.Bottom == gutters_.Bottom)
        return;
    gutters_ = value;
    update();
}

void TQmPaperImage::SetPage(TQmPage* page)
{
    page_ = page;
    pageSize_ = page ? page->Size() : TQmPoint{0, 0};
    update();
}

void TQmPaperImage::SetShadow(TQmShadow* shadow)
{
    shadow_ = shadow;
    if (shadow_) shadow_->OnChange = [this] { update(); };
}

void TQmPaperImage::SetPageGrid(TQmPageGrid* grid)
{
    grid_ = grid;
    if (grid_) grid_->OnChange = [this] { update(); };
}

TQmIntPoint TQmPaperImage::PaperPixelSize(int dpi) const
{
    const long double scale = static_cast<long double>(dpi) * zoom_ / 100;
    return {static_cast<int>(QmRound(pageSize_.X * scale)), static_cast<int>(QmRound(pageSize_.Y * scale))};
}

TQmIntRect TQmPaperImage::GetPaperRect() const
{
    const TQmIntPoint size = PaperPixelSize(ScreenPpi);
    // No room to spare: the sheet starts at the gutters.
    const int freeWidth = std::max(0, width() - gutters_.Left - gutters_.Right - size.X);
    const int freeHeight = std::max(0, height() - gutters_.Top - gutters_.Bottom - size.Y);
    const int left = freeWidth / 2 + gutters_.Left;
    const int top = freeHeight / 2 + gutters_.Top;
    return {left, top, left + size.X, top + size.Y};
}

void TQmPaperImage::PagePoint(int x, int y, TQmValuePoint& point) const
{
    const TQmIntRect paper = GetPaperRect();
    const long double scale = static_cast<long double>(ScreenPpi) * zoom_ / 100;
    point.X().SetAsInches(x == paper.Left ? 0 : (x - paper.Left) / scale);
    point.Y().SetAsInches(y == paper.Top ? 0 : (y - paper.Top) / scale);
}

void TQmPaperImage::paintEvent(QPaintEvent*)
{
    if (IsPaintUpdating()) return;
    const TQmOrientation orientation = page_ ? page_->Orientation() : qmPortrait;
    const TQmIntRect paper = GetPaperRect();
    TQmDrawTarget target(*this, Resolution, Resolution);
    auto outline = [&](TQmBrushStyle fill) {
        target.Pen().SetGeometric(false);
        target.Pen().SetStyle(TQmPenStyle::Solid);
        target.Pen().SetWidth(1);
        target.Pen().SetColor(QmColorBlack);
        target.Brush().SetColor(QmColorWhite);
        target.Brush().SetStyle(fill);
        target.Rectangle(paper);
    };
    outline(TQmBrushStyle::Solid);

    // One logical unit is 1/600 inch of paper from here on.
    const int logicalWidth = static_cast<int>(QmRound(Resolution * pageSize_.X));
    const int logicalHeight = static_cast<int>(QmRound(Resolution * pageSize_.Y));
    if (logicalWidth > 0 && logicalHeight > 0) {
        target.SetPlacement(paper.Left, paper.Top, static_cast<long double>(RectWidth(paper)) / logicalWidth,
                            static_cast<long double>(RectHeight(paper)) / logicalHeight);
        target.IntersectClipRect({0, 0, logicalWidth, logicalHeight});
        if (margins_) margins_->ClipToMargins(pageSize_, orientation, Resolution, target);
        if (page_) page_->Draw(target, Resolution, Resolution);
        if (margins_) margins_->Draw(pageSize_, orientation, Resolution, target);
        if (grid_) grid_->Draw(target, pageSize_, Resolution);
    }

    target.SetPlacement(0, 0, 1);
    outline(TQmBrushStyle::Clear);
    if (shadow_) shadow_->Draw(target, paper);
    if (!OnAfterPaint) return;
    target.IntersectClipRect(paper);
    target.Brush().SetStyle(TQmBrushStyle::Clear);
    OnAfterPaint(target);
}

void TQmPaperImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    PagePoint(at.x(), at.y(), mousePoint_);
    QmGuarded([&] {
        if (OnMouseDown) OnMouseDown(*event);
        if (OnPageMouseDown) OnPageMouseDown(event->button(), event->modifiers(), mousePoint_);
    });
}

void TQmPaperImage::mouseMoveEvent(QMouseEvent* event)
{
    if (IsPaintUpdating()) return;
    QmGuarded([&] {
        if (OnMouseMove) OnMouseMove(*event);
        const QPoint at = event->position().toPoint();
        PagePoint(at.x(), at.y(), mousePoint_);
        if (OnPageMouseMove) OnPageMouseMove(event->modifiers(), mousePoint_);
    });
}

void TQmPaperImage::mouseReleaseEvent(QMouseEvent* event)
{
    QmGuarded([&] {
        if (OnMouseUp) OnMouseUp(*event);
        const QPoint at = event->position().toPoint();
        PagePoint(at.x(), at.y(), mousePoint_);
        if (OnPageMouseUp) OnPageMouseUp(event->button(), event->modifiers(), mousePoint_);
    });
}

void TQmPaperImage::acceptDrag(QDropEvent& event)
{
    const QPoint at = event.position().toPoint();
    PagePoint(at.x(), at.y(), dragPoint_);
    bool accept = false;
    if (OnPageDragOver) OnPageDragOver(event.source(), dragPoint_, accept);
    event.setAccepted(accept);
}

void TQmPaperImage::dragEnterEvent(QDragEnterEvent* event) { acceptDrag(*event); }

void TQmPaperImage::dragMoveEvent(QDragMoveEvent* event) { acceptDrag(*event); }

void TQmPaperImage::dropEvent(QDropEvent* event)
{
    const QPoint at = event->position().toPoint();
    PagePoint(at.x(), at.y(), dragPoint_);
    if (OnPageDragDrop) OnPageDragDrop(event->source(), dragPoint_);
    event->acceptProposedAction();
}

void TQmPaperImage::enterEvent(QEnterEvent*)
{
    if (OnMouseEnter) OnMouseEnter();
}

void TQmPaperImage::leaveEvent(QEvent*)
{
    if (OnMouseLeave) OnMouseLeave();
}

} // namespace orvik
