#pragma once
// A list box with a check box at every item. Setting Checked from code runs nothing; the user's
// tick runs OnClickCheck. A disabled item shows greyed and cannot be ticked or cleared by the user.
#include "platform/ui/ListBox.h"

#include <vector>

namespace orvik {

class TCheckListBox : public TListBox {
public:
    TCheckListBox(TWinControl* parent, const std::string& name);

    // Index outside the items raises EListError.
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

    // Items are enabled when added. Index outside the items raises EListError.
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);

    // The user ticks or clears item index (nothing on a disabled item).
    void UserToggle(int index);

    std::function<void()> OnClickCheck;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void RowMade(int index) override;
    void ItemsChanged(TStrings::ChangeKind kind, int index) override;

private:
    // The user's ticks in the list reach the items.
    void FollowTicks();
    void ShowCheck(int index);

    void CheckIndex(int index) const;

    std::vector<bool> checked_;
    std::vector<bool> enabled_;
};

} // namespace orvik
