#include "platform/ui/WinControl.h"

#include "platform/ui/EventHook.h"
#include "platform/ui/Form.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace orvik {

TWinControl::TWinControl(TWinControl* parent, const std::string& name, QWidget* widget) : TControl(parent, name, widget) {}

TWinControl::TWinControl(const std::string& name, QWidget* window) : TControl(name, window) {}

TWinControl::~TWinControl() = default;

void TWinControl::Adopt(TControl* child)
{
    children_.emplace_back(child);
}

void TWinControl::DestroyChildren()
{
    children_.clear();
}

void TWinControl::SetFocus()
{
    if (!Parent()) {
        Form()->BringToFront();
        return;
    }
    Form()->SetActiveControl(this);
}

bool TWinControl::Focused() const
{
    return Form()->ActiveControl() == this && Form()->activeEntered_;
}

bool TWinControl::CanFocus() const
{
    return Reachable();
}

bool TWinControl::ShowsChild(const TControl& /*child*/) const
{
    return true;
}

void TWinControl::WatchResize()
{
    if (resizeWatched_) return;
    resizeWatched_ = true;
    EventHook::Install(ClientWidget(), [this](QEvent* event) {
        if (event->type() == QEvent::Resize) AlignControls();
        return false;
    });
}

void TWinControl::MakeChildrenWhenShown()
{
    if (showWatched_) return;
    showWatched_ = true;
    EventHook::Install(ClientWidget(), [this](QEvent* event) {
        if (event->type() == QEvent::Show)
            for (const auto& child : children_)
                if (!child->widget_ && child->Visible()) child->Realize();
        return false;
    });
}

void TWinControl::AlignControls()
{
    QRect room = ClientWidget()->contentsRect();
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (const auto& child : children_) {
            if (child->Align() != pass || !child->Visible()) continue;
            const int width = child->Width();
            const int height = child->Height();
            switch (pass) {
            case alTop:
                child->Place(room.left(), room.top(), room.width(), height);
                room.setTop(room.top() + height);
                break;
            case alBottom:
                child->Place(room.left(), room.bottom() + 1 - height, room.width(), height);
                room.setBottom(room.bottom() - height);
                break;
            case alLeft:
                child->Place(room.left(), room.top(), width, room.height());
                room.setLeft(room.left() + width);
                break;
            case alRight:
                child->Place(room.right() + 1 - width, room.top(), width, room.height());
                room.setRight(room.right() - width);
                break;
            default:
                child->Place(room.left(), room.top(), room.width(), room.height());
                break;
            }
        }
    }
}

void SetTabOrder(const std::vector<TWinControl*>& order)
{
    QWidget* previous = nullptr;
    for (const TWinControl* control : order) {
        for (QWidget* stop : control->TabStops()) {
            if (stop->focusPolicy() == Qt::NoFocus) continue;
            if (previous) QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

} // namespace orvik
