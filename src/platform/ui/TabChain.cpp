#include "platform/ui/TabChain.h"

#include "platform/ui/WinControl.h"

#include <QWidget>

namespace orvik {

TabChain::TabChain(QWidget* window) : start_(new QWidget(window))
{
    start_->setFocusPolicy(Qt::TabFocus);
    start_->hide();
}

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

void TabChain::MoveAfter(TWinControl* control, TWinControl* previous)
{
    Remove(control);
    control->tabPrev_ = previous;
    control->tabNext_ = previous->tabNext_;
    if (previous->tabNext_) previous->tabNext_->tabPrev_ = control;
    else last_ = control;
    previous->tabNext_ = control;
}

void TabChain::BeginAt(TWinControl* control)
{
    if (control == first_) return;
    TWinControl* before = control->tabPrev_;
    last_->tabNext_ = first_;
    first_->tabPrev_ = last_;
    before->tabNext_ = nullptr;
    control->tabPrev_ = nullptr;
    first_ = control;
    last_ = before;
}

void TabChain::Order(const std::vector<TWinControl*>& order)
{
    TWinControl* begins = first_;
    while (begins && !begins->InFocusChain()) begins = begins->tabNext_;
    std::vector<TWinControl*> moved;
    for (TWinControl* control : order) {
        if (!control->TakesTab()) continue;
        if (!moved.empty()) MoveAfter(control, moved.back());
        moved.push_back(control);
    }
    if (begins) BeginAt(begins);
    for (TWinControl* control : moved)
        if (control->HasWidget()) Place(control);
}

void TabChain::Place(TWinControl* control)
{
    const std::vector<QWidget*> own = control->ChainWidgets();
    if (own.empty()) return;
    QWidget* anchor = start_;
    for (const TWinControl* c = control->tabPrev_; c; c = c->tabPrev_) {
        if (!c->HasWidget()) continue;
        const std::vector<QWidget*> widgets = c->ChainWidgets();
        if (widgets.empty()) continue;
        anchor = widgets.back();
        break;
    }
    for (QWidget* w : own) {
        QWidget::setTabOrder(anchor, w);
        anchor = w;
    }
}

} // namespace orvik
