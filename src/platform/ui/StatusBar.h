#pragma once
// The status bar along the bottom of a form: one simple text, and with AutoHint the long hint of
// the control under the pointer while it rests there.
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

private:
    friend class TForm;
    void DisplayHint(const std::string& hint);

    QStatusBar* bar_;
    QLabel* label_;
    std::string simpleText_;
    bool autoHint_ = false;
};

} // namespace orvik
