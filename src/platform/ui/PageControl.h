#pragma once
// Pages with tabs. Which page is active and whether a page's tab is shown are separate: a page
// whose tab is hidden can still be made active (its contents show, no tab is marked). Page
// indexes count every page, hidden tabs included. Hiding the active page's tab makes the tab
// that takes its place active (none when no tab is left); showing a tab while no page is active
// makes its page active. Nothing runs a handler. Its Qt tab bar is made when it is first shown,
// and each page's Qt page when that page is first shown. Once made, they follow every change at
// once, except while the form activates as a modal window (TForm::ShowModal): then they show their
// final tabs and page when its OnActivate ends. Every page fills the page area, all of the page
// control below (or above) the tab bar, which is as high as the style makes a tab in the page
// control's font and takes no room while no tab is shown: the pages have that size from the
// start, shown or not.
#include "platform/ui/WinControl.h"

#include <vector>

class QTabBar;

namespace orvik {

class TTabSheet;

class TPageControl : public TWinControl {
public:
    TPageControl(TWinControl* parent, const std::string& name);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(index); }
    TTabSheet* ActivePage() const { return active_; }
    void SetActivePage(TTabSheet* page);
    // -1 when no page is active.
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition position);

    // The user clicks the tab of page.
    void UserSelectPage(TTabSheet* page);

    bool ShowsChild(const TControl& child) const override;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    QWidget* ClientWidget() const override;
    void SizeChanged() override;
    void FontChanged() override;
    // The tab bar and its scroll buttons.
    std::vector<QWidget*> OwnChainWidgets() const override;
    bool InFocusChainWithoutWidget() const override { return true; }

private:
    friend class TForm;
    friend class TTabSheet;
    void AddPage(TTabSheet* page);
    void TabVisibilityChanged(TTabSheet* page);
    // The tab bar, or the pages shown, follow the model now, or when the form's activation ends.
    void TabsChanged();
    void PagesChanged();
    bool Waits();
    void ApplyWaiting();
    void PlaceTabs();
    void RebuildTabs();
    void ShowActive();
    std::vector<TTabSheet*> VisibleTabs() const;
    // Every page takes the page area.
    void PlacePages();
    int TabBarHeight() const;

    QTabBar* bar_ = nullptr;
    QWidget* area_ = nullptr;
    std::vector<TTabSheet*> pages_;
    std::vector<TTabSheet*> shown_; // the pages of the bar's tabs, in their order
    TTabSheet* active_ = nullptr;
    TTabPosition tabPosition_ = tpTop;
    bool tabsStale_ = false;
    bool pagesStale_ = false;
    mutable int tabHeight_ = -1; // in the page control's font; -1 until measured
};

} // namespace orvik
