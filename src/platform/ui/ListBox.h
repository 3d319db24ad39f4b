#pragma once
// A list of items to choose one from. Setting ItemIndex from code runs nothing; the user's
// choice runs OnClick. Its Qt list is made when it is first shown.
#include "platform/ui/Strings.h"
#include "platform/ui/WinControl.h"

#include <functional>

class QListWidget;

namespace orvik {

class TListBox : public TWinControl {
public:
    TListBox(TWinControl* parent, const std::string& name);

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted);
    // -1 when nothing is chosen; an index outside the items chooses nothing.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // The user clicks item index.
    void UserChoose(int index);

    std::function<void()> OnClick;

protected:
    // Made with the widget; nullptr before.
    QListWidget* List() const { return list_; }
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    bool TabStopWithoutWidget() const override { return true; }
    // The list's row index was made for its item.
    virtual void RowMade(int /*index*/) {}
    virtual void ItemsChanged(TStrings::ChangeKind kind, int index);

private:
    void Rebuild();
    // Changes the one row the item change touched; false when the whole list must be rebuilt.
    bool ShowItemChange(TStrings::ChangeKind kind, int index);
    void ShowSelection();

    QListWidget* list_ = nullptr;
    TStrings items_;
    int itemIndex_ = -1;
};

} // namespace orvik
