#pragma once
// A list of items to choose one from. Setting ItemIndex from code runs nothing; the user's
// choice runs OnClick.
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
    QListWidget* List() const { return list_; }
    // The list's rows were rebuilt from the items.
    virtual void ItemsRebuilt() {}
    virtual void ItemsChanged(TStrings::ChangeKind kind, int index);

private:
    void Rebuild();
    void ShowSelection();

    QListWidget* list_;
    TStrings items_;
    int itemIndex_ = -1;
};

} // namespace orvik
