#include "platform/ui/TabSheet.h"

#include "platform/ui/PageControl.h"

#include <QWidget>

namespace orvik {

TTabSheet::TTabSheet(TPageControl* pageControl, const std::string& name)
    : TWinControl(pageControl, name), pageControl_(pageControl), caption_(name)
{
    pageControl_->AddPage(this);
}

QWidget* TTabSheet::MakeWidget(QWidget* container)
{
    return new QWidget(container);
}

void TTabSheet::SetCaption(const std::string& caption)
{
    // The optimisation names its fifty result pages on every run, mostly as they were named.
    if (caption == caption_) return;
    caption_ = caption;
    pageControl_->TabsChanged();
}

void TTabSheet::SetTabVisible(bool visible)
{
    if (tabVisible_ == visible) return;
    tabVisible_ = visible;
    pageControl_->TabVisibilityChanged(this);
}

int TTabSheet::PageIndex() const
{
    for (int i = 0; i < pageControl_->PageCount(); ++i)
        if (pageControl_->Pages(i) == this) return i;
    return -1;
}

void TTabSheet::ApplyVisible()
{
    pageControl_->PagesChanged();
}

} // namespace orvik
