#pragma once
// A one-line edit field. Writing Text from code runs OnChange only when the text differs from
// the one shown; the user's typing runs it at every keystroke that changes the text. Its Qt line
// is made when it is first shown; until then the field keeps its text and flags itself.
#include "platform/ui/WinControl.h"

#include <functional>
#include <string>

class QLineEdit;

namespace orvik {

class TEdit : public TWinControl {
public:
    TEdit(TWinControl* parent, const std::string& name);

    virtual std::string Text() const;
    virtual void SetText(const std::string& text);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Characters the user may type; 0 is no limit. Text written by code is never cut.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

    // Replaces the whole text as the user typing over it does: nothing in a read-only field, at
    // most MaxLength characters, OnChange when the text changes.
    virtual void UserType(const std::string& text);

    std::function<void()> OnChange;

protected:
    // Made with the widget; nullptr before.
    QLineEdit* LineEdit() const { return edit_; }
    // The text as shown changed, by the user (guarded) or by code.
    void TextChanged(bool byUser);
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    bool TabStopWithoutWidget() const override { return true; }

private:
    QLineEdit* edit_ = nullptr;
    std::string shown_;
    std::string lastText_;
    bool readOnly_ = false;
    int maxLength_ = 0;
};

} // namespace orvik
