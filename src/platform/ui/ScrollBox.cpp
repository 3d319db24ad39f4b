#include "platform/ui/ScrollBox.h"

#include "platform/ui/EventHook.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace orvik {

TScrollBox::TScrollBox(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new QScrollArea(ContainerOf(parent)))
{
    area_ = static_cast<QScrollArea*>(Widget());
    area_->setFocusPolicy(Qt::NoFocus);
    content_ = new QWidget;
    area_->setWidget(content_);
    area_->setWidgetResizable(false);
    EventHook::Install(area_->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::Resize) FitContent();
        return false;
    });
    SetBounds(0, 0, 185, 41);
}

int TScrollBox::VertScrollPosition() const
{
    return area_->verticalScrollBar()->value();
}

void TScrollBox::SetVertScrollPosition(int position)
{
    area_->verticalScrollBar()->setValue(position);
}

void TScrollBox::ChildChanged()
{
    FitContent();
}

void TScrollBox::FitContent()
{
    int width = area_->viewport()->width();
    int height = area_->viewport()->height();
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        if (!child->Visible() || child->Align() != alNone) continue;
        width = std::max(width, child->Left() + child->Width());
        height = std::max(height, child->Top() + child->Height());
    }
    content_->resize(width, height);
}

} // namespace orvik
