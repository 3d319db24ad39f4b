#pragma once
// A list box with a check box at every item. Setting Checked from code runs nothing; the user's
// tick runs OnClickCheck.
#include "platform/ui/ListBox.h"

#include <vector>

namespace orvik {

class TCheckListBox : public TListBox {
public:
    TCheckListBox(TWinControl* parent, const std::string& name);

    // Index outside the items raises EListError.
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

    // The user ticks or clears item index.
    void UserToggle(int index);

    std::function<void()> OnClickCheck;

protected:
    void ItemsRebuilt() override;
    void ItemsChanged(TStrings::ChangeKind kind, int index) override;

private:
    void ShowCheck(int index);

    std::vector<bool> checked_;
};

} // namespace orvik
