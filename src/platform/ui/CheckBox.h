#pragma once
// A check box. Setting Checked from code runs OnClick when the state changes, as a click does. Its
// Qt box is made when it is first shown.
#include "platform/ui/WinControl.h"

#include <functional>

class QCheckBox;

namespace orvik {

class TCheckBox : public TWinControl {
public:
    TCheckBox(TWinControl* parent, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // A click by the user: toggles an enabled box and runs OnClick.
    void UserClick();

    std::function<void()> OnClick;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    bool TabStopWithoutWidget() const override { return true; }

private:
    // Bring the box, once made, in step with the state: for a setter and for the box made late.
    void ShowCaption();
    void ShowChecked();

    QCheckBox* box_ = nullptr;
    std::string caption_;
    bool checked_ = false;
};

} // namespace orvik
