#pragma once
// A combo box, editable (csDropDown) or a list only (csDropDownList). Setting ItemIndex from code
// runs nothing. Writing the text of an editable combo runs OnChange when it differs from the
// text shown, and then no item is selected (ItemIndex -1), even when the text equals an item.
// The user's choice from the list and the user's typing run OnChange. Its Qt box is made when it
// is first shown; until then the combo keeps its items, choice and text itself.
#include "platform/ui/Strings.h"
#include "platform/ui/WinControl.h"

#include <functional>

class QComboBox;
class QLineEdit;

namespace orvik {

class TComboBox : public TWinControl {
public:
    // A combo that starts as a list only never makes the editor it would drop.
    TComboBox(TWinControl* parent, const std::string& name, TComboBoxStyle style = csDropDown);

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    // Items added to a sorted combo take their place in Polish order, case ignored.
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted);
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }

    // At most this many characters can be typed into an editable combo; code writes any text.
    // 0: no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

    // -1 when nothing is chosen; an index outside the items chooses nothing.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // The edit text of an editable combo; the chosen item's text of a list-only one.
    std::string Text() const;
    // A list-only combo chooses the item equal to text (case ignored), or none, running nothing.
    void SetText(const std::string& text);

    // The user picks item index from the list.
    void UserChoose(int index);
    // The user types text over the edit part of an editable combo.
    void UserType(const std::string& text);

    std::function<void()> OnChange;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    bool TabStopWithoutWidget() const override { return true; }
    std::vector<QWidget*> OwnChainWidgets() const override;

private:
    void ApplyStyle();
    void ItemsChanged(TStrings::ChangeKind kind, int index);
    void Rebuild();
    bool ShowsItems() const;
    void ShowState();

    QComboBox* combo_ = nullptr;
    TStrings items_;
    TComboBoxStyle style_ = csDropDown;
    int itemIndex_ = -1;
    int maxLength_ = 0;
    std::string editText_;
    QLineEdit* watchedEdit_ = nullptr;
};

} // namespace orvik
