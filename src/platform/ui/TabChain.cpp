#include "platform/ui/TabChain.h"

#include "platform/ui/Form.h"

#include <QWidget>

namespace orvik {

void TabChain::Append(TWinControl* control)
{
    control->tabPrev_ = last_;
    control->tabNext_ = nullptr;
    if (last_) last_->tabNext_ = control;
    else first_ = control;
    last_ = control;
}

void TabChain::Remove(TWinControl* control)
{
    if (control->tabPrev_) control->tabPrev_->tabNext_ = control->tabNext_;
    else first_ = control->tabNext_;
    if (control->tabNext_) control->tabNext_->tabPrev_ = control->tabPrev_;
    else last_ = control->tabPrev_;
    control->tabPrev_ = nullptr;
    control->tabNext_ = nullptr;
}

TWinControl* TabChain::Before(TWinControl* control) const
{
    return control->tabPrev_ ? control->tabPrev_ : last_;
}

void TabChain::MoveAfter(TWinControl* control, TWinControl* previous)
{
    // As Qt's setTabOrder: nothing moves when the nearest control before this one that takes the
    // focus is previous already, counting round the chain (the window begins and ends it).
    for (TWinControl* c = Before(control); c != control; c = Before(c)) {
        if (!c->InFocusChain()) continue;
        if (c == previous) return;
        break;
    }
    Remove(control);
    control->tabPrev_ = previous;
    control->tabNext_ = previous->tabNext_;
    if (previous->tabNext_) previous->tabNext_->tabPrev_ = control;
    else last_ = control;
    previous->tabNext_ = control;
}

void TabChain::Place(TWinControl* control)
{
    const std::vector<QWidget*> own = control->ChainWidgets();
    if (own.empty()) return;
    QWidget* anchor = nullptr;
    for (const TWinControl* c = control->tabPrev_; c && !anchor; c = c->tabPrev_) {
        if (!c->HasWidget()) continue;
        const std::vector<QWidget*> widgets = c->ChainWidgets();
        if (!widgets.empty()) anchor = widgets.back();
    }
    // Qt's chain is a ring that the window begins: a widget whose nearest one before it that takes
    // the focus is the anchor, counting round the ring, stays where it is, even when it stands
    // before the window. The window takes the focus while the widgets move, so that it counts,
    // and the first with widgets goes right after it.
    QWidget* window = control->Form()->Widget();
    const Qt::FocusPolicy policy = window->focusPolicy();
    window->setFocusPolicy(Qt::TabFocus);
    if (!anchor) anchor = window;
    for (QWidget* w : own) {
        QWidget::setTabOrder(anchor, w);
        anchor = w;
    }
    window->setFocusPolicy(policy);
}

} // namespace orvik
