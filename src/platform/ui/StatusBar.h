#pragma once
// The status bar along the bottom of a form: one simple text, and with AutoHint the long hint of
// the control under the pointer while it rests there. Its Qt bar is made when it is first shown.
#include "platform/ui/WinControl.h"

class QLabel;
class QStatusBar;

namespace orvik {

class TStatusBar : public TWinControl {
public:
    TStatusBar(TWinControl* parent, const std::string& name);

    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text);
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool autoHint) { autoHint_ = autoHint; }

    // What the bar shows now: a hint while one is displayed, else the simple text.
    std::string ShownText() const;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;

private:
    friend class TForm;
    void DisplayHint(const std::string& hint);
    // Bring the bar, once made, in step with the state: for a setter and for the bar made late.
    void ShowSimpleText();
    void ShowHint();

    QStatusBar* bar_ = nullptr;
    QLabel* label_ = nullptr;
    std::string simpleText_;
    std::string hint_;
    bool autoHint_ = false;
};

} // namespace orvik
