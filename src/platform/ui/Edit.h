#pragma once
// A one-line edit field. Writing Text from code runs OnChange only when the text differs from
// the one shown; the user's typing runs it at every keystroke that changes the text.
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
    QLineEdit* LineEdit() const { return edit_; }
    // The text as shown changed, by the user (guarded) or by code.
    void TextChanged(bool byUser);

private:
    QLineEdit* edit_;
    std::string shown_;
    std::string lastText_;
    bool readOnly_ = false;
    int maxLength_ = 0;
};

} // namespace orvik
