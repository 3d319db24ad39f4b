#include "platform/ui/Strings.h"

#include "platform/base/PolishCollation.h"
#include "platform/ui/UiErrors.h"

#include <algorithm>

namespace orvik {
namespace {

// The order of a sorted list: Polish collation, case ignored.
bool PolishLess(const std::string& a, const std::string& b) { return ComparePolish(a, b) < 0; }

} // namespace

const std::string& TStrings::Strings(int index) const
{
    CheckIndex(index, Count());
    return items_[index];
}

void TStrings::SetStrings(int index, const std::string& text)
{
    CheckIndex(index, Count());
    items_[index] = text;
    Notify(ChangeKind::Replaced, index);
}

int TStrings::Add(const std::string& text)
{
    int index = Count();
    if (sorted_) {
        // After the items that compare equal, so equal names keep the order they were added in.
        const auto at = std::upper_bound(items_.begin(), items_.end(), text, PolishLess);
        index = static_cast<int>(at - items_.begin());
    }
    items_.insert(items_.begin() + index, text);
    Notify(ChangeKind::Inserted, index);
    return index;
}

void TStrings::Insert(int index, const std::string& text)
{
    if (sorted_) throw EListError(index);
    CheckIndex(index, Count() + 1);
    items_.insert(items_.begin() + index, text);
    Notify(ChangeKind::Inserted, index);
}

void TStrings::Delete(int index)
{
    CheckIndex(index, Count());
    items_.erase(items_.begin() + index);
    Notify(ChangeKind::Deleted, index);
}

void TStrings::Clear()
{
    items_.clear();
    Notify(ChangeKind::Cleared, -1);
}

int TStrings::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (ComparePolish(items_[i], text) == 0) return i;
    return -1;
}

void TStrings::Assign(const std::vector<std::string>& items)
{
    items_ = items;
    // Stable, as adding one by one puts equal names in the order they came.
    if (sorted_)
        std::stable_sort(items_.begin(), items_.end(), PolishLess);
    // The control rebuilds its list once, not once per item: the optimisation window fills
    // nineteen material lists each time it opens.
    Notify(ChangeKind::Cleared, -1);
}

int TStrings::SetSorted(bool sorted, int chosen)
{
    if (sorted_ == sorted) return chosen;
    sorted_ = sorted;
    if (!sorted_) return chosen;
    std::vector<int> order(items_.size());
    for (int i = 0; i < Count(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
        [this](int a, int b) { return PolishLess(items_[a], items_[b]); });
    std::vector<std::string> sortedItems;
    int moved = -1;
    for (int i = 0; i < Count(); ++i) {
        sortedItems.push_back(items_[order[i]]);
        if (order[i] == chosen) moved = i;
    }
    items_ = std::move(sortedItems);
    Notify(ChangeKind::Sorted, -1);
    return moved;
}

int TStrings::FollowChoice(int chosen, ChangeKind kind, int index)
{
    switch (kind) {
    case ChangeKind::Inserted:
        return chosen >= 0 && index <= chosen ? chosen + 1 : chosen;
    case ChangeKind::Deleted:
        if (index == chosen) return -1;
        return index < chosen ? chosen - 1 : chosen;
    case ChangeKind::Cleared:
    case ChangeKind::Sorted:
        return -1;
    case ChangeKind::Replaced:
        break;
    }
    return chosen;
}

void TStrings::CheckIndex(int index, int count) const
{
    if (index < 0 || index >= count) throw EListError(index);
}

void TStrings::Notify(ChangeKind kind, int index)
{
    if (listener_) listener_(kind, index);
}

} // namespace orvik
