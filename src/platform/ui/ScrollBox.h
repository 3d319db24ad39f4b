#pragma once
// A scrolling area holding controls; it scrolls as far as its children reach.
#include "platform/ui/WinControl.h"

class QScrollArea;

namespace orvik {

class TScrollBox : public TWinControl {
public:
    TScrollBox(TWinControl* parent, const std::string& name);

    // Pixels scrolled down from the top; a position outside the range is brought into it.
    int VertScrollPosition() const;
    void SetVertScrollPosition(int position);

protected:
    QWidget* ClientWidget() const override { return content_; }
    void ChildChanged() override;

private:
    void FitContent();

    QScrollArea* area_;
    QWidget* content_;
};

} // namespace orvik
