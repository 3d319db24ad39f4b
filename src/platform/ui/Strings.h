#pragma once
// The item list of a combo box, radio group or list box. A sorted list puts each added item at
// its place in Polish order; the control that owns the list follows every change.
#include <functional>
#include <string>
#include <vector>

namespace orvik {

class TStrings {
public:
    enum class ChangeKind { Inserted, Deleted, Cleared, Replaced, Sorted };
    // For the owning control: what changed and at which index.
    using Listener = std::function<void(ChangeKind kind, int index)>;

    int Count() const { return static_cast<int>(items_.size()); }
    // Index outside 0..Count()-1 raises EListError.
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void SetStrings(int index, const std::string& text);

    // Appends, or inserts at the sorted place; returns the index the item took.
    int Add(const std::string& text);
    // Inserting into a sorted list raises EListError, as the position would be lost.
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear();
    // The first item equal to text with case ignored, or -1.
    int IndexOf(const std::string& text) const;
    // Replaces every item; to the owning control that is one change, the list cleared.
    void Assign(const std::vector<std::string>& items);

    bool Sorted() const { return sorted_; }
    // Sorts when turned on; returns where the item at chosen (-1: none) is afterwards.
    int SetSorted(bool sorted, int chosen = -1);

    // Where a chosen item is after a change: it keeps its item while others come and go; it is
    // none once its item is deleted or the list is cleared or sorted.
    static int FollowChoice(int chosen, ChangeKind kind, int index);

    void SetListener(Listener listener) { listener_ = std::move(listener); }

private:
    void CheckIndex(int index, int count) const;
    void Notify(ChangeKind kind, int index);

    std::vector<std::string> items_;
    bool sorted_ = false;
    Listener listener_;
};

} // namespace orvik
