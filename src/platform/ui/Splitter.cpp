#include "platform/ui/Splitter.h"

#include "platform/ui/EventHook.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WinControl.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvik {

TSplitter::TSplitter(TWinControl* parent, const std::string& name) : TControl(parent, name)
{
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
}

QWidget* TSplitter::MakeWidget(QWidget* container)
{
    auto* bar = new QWidget(container);
    bar->setCursor(Qt::SplitHCursor);
    EventHook::Install(bar, [this](QEvent* event) {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Guarded([&] {
            if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) Press(mouse->globalPosition());
            else if (type == QEvent::MouseMove && resized_ && (mouse->buttons() & Qt::LeftButton)) Move(mouse->globalPosition());
            else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) resized_ = nullptr;
        });
        return true;
    });
    return bar;
}

TControl* TSplitter::Resized() const
{
    TWinControl* parent = Parent();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c != this && c->Visible() && c->Align() == alLeft && c->Left() + c->Width() == Left()) return c;
    }
    return nullptr;
}

void TSplitter::Press(const QPointF& global)
{
    if (!Enabled()) return;
    resized_ = Resized();
    if (!resized_) return;
    pressedAt_ = global.x();
    startWidth_ = resized_->Width();
    // The control filling the rest gives up its room down to the least size.
    int rest = Parent()->Width() - (Left() + Width());
    TWinControl* parent = Parent();
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (TControl* c = parent->Controls(i); c->Visible() && c->Align() == alClient) rest = c->Width();
    maxWidth_ = std::max(startWidth_, startWidth_ + rest - minSize_);
}

void TSplitter::Move(const QPointF& global)
{
    const int width = startWidth_ + static_cast<int>(std::lround(global.x() - pressedAt_));
    resized_->SetWidth(std::clamp(width, std::min(minSize_, startWidth_), maxWidth_));
}

void TSplitter::UserDrag(int dx)
{
    QWidget* bar = EnsureWidget();
    const QPointF local(bar->width() / 2.0, bar->height() / 2.0);
    const QPointF global = bar->mapToGlobal(local);
    const QPointF to = global + QPointF(dx, 0);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, bar->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
}

} // namespace orvik
