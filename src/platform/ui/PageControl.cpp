#include "platform/ui/PageControl.h"

#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TabSheet.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace orvik {
namespace {

// How high a tab bar of this shape makes its tabs with this font, as it measures them: the text's
// height and the style's room around it. Tabs without icons or buttons are all as high.
int WysokoscZakladki(const QFontMetrics& metrics, TTabPosition position)
{
    QStyleOptionTab tab;
    tab.shape = position == tpTop ? QTabBar::RoundedNorth : QTabBar::RoundedSouth;
    tab.fontMetrics = metrics;
    const QStyle* style = QApplication::style();
    const QSize text(0, tab.fontMetrics.height() + style->pixelMetric(QStyle::PM_TabBarTabVSpace, &tab));
    return style->sizeFromContents(QStyle::CT_TabBarTab, &tab, text).height();
}

} // namespace

TPageControl::TPageControl(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetBounds(0, 0, 289, 193);
}

QWidget* TPageControl::MakeWidget(QWidget* container)
{
    auto* frame = new QWidget(container);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QTabBar(frame);
    bar_->setDrawBase(true);
    bar_->setExpanding(false);
    area_ = new QWidget(frame);
    layout->addWidget(bar_);
    layout->addWidget(area_, 1);
    auto chosen = [this](int tab) {
        const std::vector<TTabSheet*> tabs = VisibleTabs();
        if (tab < 0 || tab >= static_cast<int>(tabs.size())) return;
        TTabSheet* page = tabs[tab];
        Guarded([this, page] { UserSelectPage(page); });
    };
    QObject::connect(bar_, &QTabBar::tabBarClicked, bar_, chosen);
    QObject::connect(bar_, &QTabBar::currentChanged, bar_, chosen);
    return frame;
}

void TPageControl::ApplyState()
{
    if (tabPosition_ != tpTop) PlaceTabs();
    // Now, on the screen or not: showing the bar lays the page control out by the tabs it has then,
    // and a hidden bar given tabs later does not ask for that again.
    RebuildTabs();
}

QWidget* TPageControl::ClientWidget() const
{
    return area_;
}

std::vector<QWidget*> TPageControl::OwnChainWidgets() const
{
    std::vector<QWidget*> widgets = {bar_};
    for (QWidget* button : bar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) widgets.push_back(button);
    return widgets;
}

TPageControl::~TPageControl()
{
    if (tabsStale_ || pagesStale_) std::erase(Form()->stronyDoPokazania_, this);
}

void TPageControl::AddPage(TTabSheet* page)
{
    pages_.push_back(page);
    if (!active_) active_ = page;
    PlacePages();
    TabsChanged();
    PagesChanged();
}

void TPageControl::SizeChanged()
{
    PlacePages();
    TWinControl::SizeChanged();
}

void TPageControl::FontChanged()
{
    tabHeight_ = -1;
    PlacePages();
    TWinControl::FontChanged();
}

void TPageControl::PlacePages()
{
    const int height = std::max(Height() - TabBarHeight(), 0);
    for (TTabSheet* page : pages_)
        if (page->Width() != Width() || page->Height() != height) page->SetBounds(0, 0, Width(), height);
}

int TPageControl::TabBarHeight() const
{
    if (std::none_of(pages_.begin(), pages_.end(), [](const TTabSheet* page) { return page->TabVisible(); })) return 0;
    if (tabHeight_ < 0) tabHeight_ = WysokoscZakladki(ClientFontMetrics(), tabPosition_);
    return tabHeight_;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page && page->PageControl() != this) return;
    if (page == active_) return;
    if (active_) active_->Leave();
    active_ = page;
    TabsChanged();
    PagesChanged();
}

int TPageControl::ActivePageIndex() const
{
    return active_ ? active_->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index)
{
    SetActivePage(index >= 0 && index < PageCount() ? pages_[index] : nullptr);
}

void TPageControl::SetTabPosition(TTabPosition position)
{
    tabPosition_ = position;
    tabHeight_ = -1;
    PlacePages();
    if (bar_) PlaceTabs();
}

void TPageControl::PlaceTabs()
{
    auto* layout = static_cast<QVBoxLayout*>(Widget()->layout());
    layout->removeWidget(bar_);
    layout->insertWidget(tabPosition_ == tpTop ? 0 : 1, bar_);
    bar_->setShape(tabPosition_ == tpTop ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
}

void TPageControl::UserSelectPage(TTabSheet* page)
{
    if (!Reachable() || !page->TabVisible()) return;
    SetActivePage(page);
}

bool TPageControl::ShowsChild(const TControl& child) const
{
    return &child == active_;
}

void TPageControl::TabVisibilityChanged(TTabSheet* page)
{
    if (!page->TabVisible() && page == active_) {
        // The tab that moves into the hidden tab's place becomes active.
        std::vector<TTabSheet*> tabs = VisibleTabs();
        const auto after = std::find_if(tabs.begin(), tabs.end(),
            [page](TTabSheet* tab) { return tab->PageIndex() > page->PageIndex(); });
        TTabSheet* next = after != tabs.end() ? *after : (tabs.empty() ? nullptr : tabs.back());
        page->Leave();
        active_ = next;
    } else if (page->TabVisible() && !active_) {
        active_ = page;
    }
    PlacePages();
    TabsChanged();
    PagesChanged();
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const
{
    std::vector<TTabSheet*> tabs;
    for (TTabSheet* page : pages_)
        if (page->TabVisible()) tabs.push_back(page);
    return tabs;
}

bool TPageControl::Waits()
{
    TForm* form = Form();
    if (!form || !form->activating_) return false;
    if (!tabsStale_ && !pagesStale_) form->stronyDoPokazania_.push_back(this);
    return true;
}

void TPageControl::TabsChanged()
{
    if (Waits()) tabsStale_ = true;
    else RebuildTabs();
}

void TPageControl::PagesChanged()
{
    if (Waits()) pagesStale_ = true;
    else ShowActive();
}

void TPageControl::ApplyWaiting()
{
    if (std::exchange(tabsStale_, false)) RebuildTabs();
    if (std::exchange(pagesStale_, false)) ShowActive();
}

void TPageControl::RebuildTabs()
{
    // The bar made later shows the tabs then.
    if (!bar_) return;
    // Only the tabs that changed: the main window adds, names and hides some sixty pages one by one,
    // and laying out every tab again each time was a good part of the start-up.
    const QSignalBlocker blocker(bar_);
    const std::vector<TTabSheet*> tabs = VisibleTabs();
    for (auto i = static_cast<int>(shown_.size()) - 1; i >= 0; --i)
        if (std::find(tabs.begin(), tabs.end(), shown_[i]) == tabs.end()) {
            bar_->removeTab(i);
            shown_.erase(shown_.begin() + i);
        }
    // What is left is in page order, as the visible tabs are: insert the tabs that are new among them.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const QString caption = QString::fromStdString(tabs[i]->Caption());
        if (i == shown_.size() || shown_[i] != tabs[i]) {
            bar_->insertTab(static_cast<int>(i), caption);
            shown_.insert(shown_.begin() + static_cast<std::ptrdiff_t>(i), tabs[i]);
        } else if (bar_->tabText(static_cast<int>(i)) != caption) {
            bar_->setTabText(static_cast<int>(i), caption);
        }
    }
    const auto current = std::find(tabs.begin(), tabs.end(), active_);
    // A page whose tab is hidden marks the first tab, as the bar does when it is filled anew.
    if (current != tabs.end()) bar_->setCurrentIndex(static_cast<int>(current - tabs.begin()));
    else if (!tabs.empty()) bar_->setCurrentIndex(0);
}

void TPageControl::ShowActive()
{
    // A page gets its Qt page when it is first shown.
    for (TTabSheet* page : pages_) {
        const bool shown = page == active_ && page->Visible();
        if (page->HasWidget()) page->Widget()->setVisible(shown);
        else if (shown) page->MakeWidgetIfShown();
    }
}

} // namespace orvik
