#include "platform/ui/WinControl.h"

#include "platform/ui/EventHook.h"
#include "platform/ui/Form.h"

#include <QEvent>
#include <QFont>
#include <QMetaObject>
#include <QRect>
#include <QWidget>

namespace orvik {

TWinControl::TWinControl(const std::string& name, QWidget* window) : TControl(name, window) { winControl_ = true; }

TWinControl::TWinControl(TWinControl* parent, const std::string& name) : TControl(parent, name)
{
    winControl_ = true;
    Chain().Append(this);
}

TWinControl::~TWinControl()
{
    if (Parent()) Chain().Remove(this);
}

QFont TWinControl::ClientFont() const
{
    // A container that sets no font passes its parent's on and is stepped over: a label asks at
    // each caption, through every container above it.
    const TWinControl* zrodlo = this;
    while (!zrodlo->HasWidget() && !zrodlo->FontOrColorSet()) zrodlo = zrodlo->Parent();
    QFont font = zrodlo->HasWidget() ? zrodlo->ClientWidget()->font() : zrodlo->FontWithin(zrodlo->Parent()->ClientFont());
    if (zrodlo != this) font.setResolveMask(0);
    return font;
}

QFontMetrics TWinControl::ClientFontMetrics() const
{
    return QFontMetrics(ClientFont(), Form()->Widget());
}

TabChain& TWinControl::Chain() const
{
    return Form()->tabChain_;
}

std::vector<QWidget*> TWinControl::ChainWidgets() const
{
    std::vector<QWidget*> widgets = OwnChainWidgets();
    std::erase_if(widgets, [](const QWidget* w) { return w->focusPolicy() == Qt::NoFocus; });
    return widgets;
}

bool TWinControl::TakesTab() const
{
    if (!HasWidget()) return TabStopWithoutWidget();
    for (const QWidget* stop : TabStops())
        if (stop->focusPolicy() != Qt::NoFocus) return true;
    return false;
}

bool TWinControl::InFocusChain() const
{
    return HasWidget() ? !ChainWidgets().empty() : InFocusChainWithoutWidget();
}

void TWinControl::WidgetMade()
{
    Chain().Place(this);
    if (alignsChildren_) AlignControls();
    for (const auto& child : children_) {
        if (!child->HasWidget()) {
            MakeChildrenWhenShown();
            break;
        }
    }
}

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

void TWinControl::MakeChildrenWhenShown()
{
    // A container without its widget watches once it has one (WidgetMade).
    if (!HasWidget()) return;
    QWidget* client = ClientWidget();
    if (!showWatched_) {
        showWatched_ = true;
        EventHook::Install(client, [this](QEvent* event) {
            if (event->type() == QEvent::Show) MakeShownChildren();
            return false;
        });
    }
    // Shown already: a child still in its constructor gets its widget once it is whole. Qt paints
    // after the events posted before, so it is there with the first picture.
    if (client->isVisible() && !childrenDue_) {
        childrenDue_ = true;
        QMetaObject::invokeMethod(client, [this] {
            childrenDue_ = false;
            MakeShownChildren();
        }, Qt::QueuedConnection);
    }
}

void TWinControl::MakeShownChildren()
{
    for (const auto& child : children_)
        if (!child->widget_ && child->Visible() && ShowsChild(*child)) child->Realize();
}

void TWinControl::MakeShownWidgets()
{
    EnsureWidget();
    for (const auto& child : children_) {
        if (!child->Visible() || !ShowsChild(*child)) continue;
        if (!child->widget_) child->Realize();
        if (auto* inner = dynamic_cast<TWinControl*>(child.get())) inner->MakeShownWidgets();
    }
}

std::optional<QRect> TWinControl::ClientRect() const
{
    if (!HasWidget()) return std::nullopt;
    return ClientWidget()->contentsRect();
}

void TWinControl::SizeChanged()
{
    ClientAreaChanged();
}

void TWinControl::ClientAreaChanged()
{
    if (alignsChildren_) AlignControls();
}

void TWinControl::FontChanged()
{
    // The containers inside take their font from this one, unless they set all of it.
    for (const auto& child : children_)
        if (TWinControl* inner = child->AsWinControl()) inner->FontChanged();
}

void TWinControl::AlignControls()
{
    // A container whose client area its widget alone knows lays its children out when it is made
    // (WidgetMade).
    const std::optional<QRect> client = ClientRect();
    if (!client) return;
    QRect room = *client;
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
    if (!order.empty()) order.front()->Chain().Order(order);
}

} // namespace orvik
