#pragma once
// A one-line edit field. Writing Text from code runs OnChange only when the text differs from
// the one shown; the user's typing runs it at every keystroke that changes the text. The field
// keeps its text and flags itself; its Qt line, made when it is first shown, shows them and hands
// back only what the user changes there.
#include "platform/ui/WinControl.h"

#include <functional>
#include <string>

class QLineEdit;

namespace orvik {

class TEdit : public TWinControl {
public:
    TEdit(TWinControl* parent, const std::string& name);

    std::string Text() const { return text_; }
    void SetText(const std::string& text);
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
    // The text written as the field keeps it: as its Qt line would show it.
    virtual std::string Fitted(const std::string& text) const;
    // The text the Qt line shows after the user's edit, as the field keeps it.
    virtual std::string FromLine() const;
    // Keeps a fitted text: the line, once made, shows it, and OnChange runs if it differs.
    void TakeText(std::string text);
    // Bring the line, once made, in step with the state: for a setter and for the line made late.
    void ShowText();
    void ShowReadOnly();
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    bool TabStopWithoutWidget() const override { return true; }

private:
    void Changed(bool byUser);

    QLineEdit* edit_ = nullptr;
    std::string text_;
    bool readOnly_ = false;
    int maxLength_ = 0;
};

} // namespace orvik
