#pragma once
// A push button. Clicking it first sets its form's modal result to the button's ModalResult
// (when not mrNone), which ends the form's modal loop, then runs OnClick.
#include "platform/ui/WinControl.h"

#include <functional>

class QPushButton;

namespace orvik {

class TButton : public TWinControl {
public:
    TButton(TWinControl* parent, const std::string& name);

    // "&" marks the accelerator key; "&&" is an ampersand.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    // What a click does, callable from code.
    void Click();
    // A click by the user: only on an enabled button.
    void UserClick();

    std::function<void()> OnClick;

protected:
    QPushButton* PushButton() const { return button_; }

private:
    QPushButton* button_;
    std::string caption_;
    TModalResult modalResult_ = mrNone;
};

} // namespace orvik
