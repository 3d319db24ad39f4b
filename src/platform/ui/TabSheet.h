#pragma once
// One page of a page control; the controls of the page are its children. It fills its page
// control's page area, shown or not. Its Qt page is made when it is first shown.
#include "platform/ui/WinControl.h"

namespace orvik {

class TPageControl;

class TTabSheet : public TWinControl {
public:
    // Appends the page to pageControl.
    TTabSheet(TPageControl* pageControl, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);
    TPageControl* PageControl() const { return pageControl_; }
    // The position among all pages of the page control, hidden tabs included.
    int PageIndex() const;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    // A plain widget: all of it.
    std::optional<QRect> ClientRect() const override { return QRect(0, 0, Width(), Height()); }
    void ApplyVisible() override;
    bool IsPage() const override { return true; }

private:
    friend class TPageControl;
    // The page stops being shown: the form's focus leaves any control on it.
    void Leave() { ReleaseFocus(); }

    TPageControl* pageControl_;
    std::string caption_;
    bool tabVisible_ = true;
};

} // namespace orvik
