#include "platform/ui/CheckListBox.h"

#include "platform/ui/Guard.h"
#include "platform/ui/UiErrors.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace orvik {

TCheckListBox::TCheckListBox(TWinControl* parent, const std::string& name) : TListBox(parent, name)
{
    QObject::connect(List(), &QListWidget::itemChanged, List(), [this](QListWidgetItem* item) {
        const int index = List()->row(item);
        const bool ticked = item->checkState() == Qt::Checked;
        if (index < 0 || index >= static_cast<int>(checked_.size()) || checked_[index] == ticked) return;
        checked_[index] = ticked;
        Guarded([this] {
            if (OnClickCheck) OnClickCheck();
        });
    });
}

bool TCheckListBox::Checked(int index) const
{
    if (index < 0 || index >= static_cast<int>(checked_.size())) throw EListError(index);
    return checked_[index];
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    if (index < 0 || index >= static_cast<int>(checked_.size())) throw EListError(index);
    checked_[index] = checked;
    ShowCheck(index);
}

void TCheckListBox::UserToggle(int index)
{
    if (!Reachable() || index < 0 || index >= static_cast<int>(checked_.size())) return;
    checked_[index] = !checked_[index];
    ShowCheck(index);
    if (OnClickCheck) OnClickCheck();
}

void TCheckListBox::ItemsChanged(TStrings::ChangeKind kind, int index)
{
    // The ticks stay with their items as others come and go; clearing or sorting clears them.
    if (kind == TStrings::ChangeKind::Inserted) checked_.insert(checked_.begin() + index, false);
    if (kind == TStrings::ChangeKind::Deleted) checked_.erase(checked_.begin() + index);
    if (kind == TStrings::ChangeKind::Cleared || kind == TStrings::ChangeKind::Sorted) checked_.assign(Items().Count(), false);
    TListBox::ItemsChanged(kind, index);
}

void TCheckListBox::ItemsRebuilt()
{
    for (int i = 0; i < static_cast<int>(checked_.size()); ++i) ShowCheck(i);
}

void TCheckListBox::ShowCheck(int index)
{
    const QSignalBlocker blocker(List());
    QListWidgetItem* item = List()->item(index);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked_[index] ? Qt::Checked : Qt::Unchecked);
}

} // namespace orvik
