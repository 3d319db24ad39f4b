#pragma once
// A push button. Clicking it first sets its form's modal result to the button's ModalResult
// (when not mrNone), which ends the form's modal loop, then runs OnClick. Its Qt button is made
// when it is first shown.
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
    // Made with the widget; nullptr before.
    QPushButton* PushButton() const { return button_; }
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    bool TabStopWithoutWidget() const override { return true; }

private:
    // Brings the button, once made, in step with the caption.
    void ShowCaption();

    QPushButton* button_ = nullptr;
    std::string caption_;
    TModalResult modalResult_ = mrNone;
};

} // namespace orvik
