#include "platform/ui/ScrollBox.h"

#include "platform/ui/EventHook.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace orvik {
namespace {

bool ToMouseButton(Qt::MouseButton qt, TMouseButton& button)
{
    switch (qt) {
    case Qt::LeftButton: button = mbLeft; return true;
    case Qt::RightButton: button = mbRight; return true;
    case Qt::MiddleButton: button = mbMiddle; return true;
    default: return false;
    }
}

TShiftState ToShiftState(Qt::MouseButtons buttons)
{
    TShiftState shift = 0;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

} // namespace

TScrollBox::TScrollBox(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetBounds(0, 0, 185, 41);
}

QWidget* TScrollBox::MakeWidget(QWidget* container)
{
    area_ = new QScrollArea(container);
    area_->setFocusPolicy(Qt::NoFocus);
    content_ = new QWidget;
    area_->setWidget(content_);
    area_->setWidgetResizable(false);
    EventHook::Install(area_->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::Resize) FitContent();
        return false;
    });
    EventHook::Install(content_, [this](QEvent* event) { return MouseEvent(event); });
    for (QScrollBar* bar : {area_->verticalScrollBar(), area_->horizontalScrollBar()})
        QObject::connect(bar, &QScrollBar::valueChanged, area_, [this] {
            if (OnScroll) Guarded(OnScroll);
        });
    return area_;
}

void TScrollBox::ApplyState()
{
    FitContent();
}

QWidget* TScrollBox::ClientWidget() const
{
    return content_;
}

int TScrollBox::VertScrollPosition() const
{
    // A box not made yet is at its top.
    if (!area_) return 0;
    return area_->verticalScrollBar()->value();
}

void TScrollBox::SetVertScrollPosition(int position)
{
    // Only the box's area knows how far it can scroll.
    if (!area_ && position <= 0) return;
    EnsureWidget();
    area_->verticalScrollBar()->setValue(position);
}

void TScrollBox::ChildChanged()
{
    FitContent();
}

void TScrollBox::FitContent()
{
    if (!area_) return;
    int width = area_->viewport()->width();
    int height = area_->viewport()->height();
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        if (!child->Visible() || child->Align() != alNone) continue;
        width = std::max(width, child->Left() + child->Width());
        height = std::max(height, child->Top() + child->Height());
    }
    if (content_->size() == QSize(width, height)) return;
    content_->resize(width, height);
    ClientAreaChanged();
}

bool TScrollBox::MouseEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint onContent = mouse->position().toPoint();
    if (press) {
        // A press that one of the box's controls leaves unhandled passes here on its way up.
        if (content_->childAt(onContent)) return false;
    } else if (!pressedHere_) {
        return false;
    }
    const QPoint p = content_->mapTo(area_->viewport(), onContent);
    const TShiftState shift = ToShiftState(mouse->buttons());
    TMouseButton button = mbLeft;
    if (type == QEvent::MouseMove) {
        if (OnMouseMove) Guarded([&] { OnMouseMove(shift, p.x(), p.y()); });
    } else if (ToMouseButton(mouse->button(), button)) {
        if (press) {
            pressedHere_ = true;
            if (OnMouseDown) Guarded([&] { OnMouseDown(button, shift, p.x(), p.y()); });
        } else {
            if (mouse->buttons() == Qt::NoButton) pressedHere_ = false;
            if (OnMouseUp) Guarded([&] { OnMouseUp(button, shift, p.x(), p.y()); });
        }
    }
    event->accept();
    return true;
}

void TScrollBox::ScrollInView(TControl& control)
{
    QWidget* widget = control.EnsureWidget(); // makes the box's area too
    area_->ensureWidgetVisible(widget);
}

} // namespace orvik
