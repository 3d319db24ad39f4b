#include "platform/ui/CheckListBox.h"

#include "platform/ui/Guard.h"
#include "platform/ui/UiErrors.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace orvik {

TCheckListBox::TCheckListBox(TWinControl* parent, const std::string& name) : TListBox(parent, name) {}

QWidget* TCheckListBox::MakeWidget(QWidget* container)
{
    QWidget* list = TListBox::MakeWidget(container);
    FollowTicks();
    return list;
}

void TCheckListBox::FollowTicks()
{
    QObject::connect(List(), &QListWidget::itemChanged, List(), [this](QListWidgetItem* item) {
        const int index = List()->row(item);
        const bool ticked = item->checkState() == Qt::Checked;
        if (index < 0 || index >= static_cast<int>(checked_.size()) || checked_[index] == ticked) return;
        if (!enabled_[index]) {
            ShowCheck(index);
            return;
        }
        checked_[index] = ticked;
        Guarded([this] {
            if (OnClickCheck) OnClickCheck();
        });
    });
}

void TCheckListBox::CheckIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(checked_.size())) throw EListError(index);
}

bool TCheckListBox::Checked(int index) const
{
    CheckIndex(index);
    return checked_[index];
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    CheckIndex(index);
    checked_[index] = checked;
    ShowCheck(index);
}

bool TCheckListBox::ItemEnabled(int index) const
{
    CheckIndex(index);
    return enabled_[index];
}

void TCheckListBox::SetItemEnabled(int index, bool enabled)
{
    CheckIndex(index);
    enabled_[index] = enabled;
    ShowCheck(index);
}

void TCheckListBox::UserToggle(int index)
{
    if (!Reachable() || index < 0 || index >= static_cast<int>(checked_.size()) || !enabled_[index]) return;
    checked_[index] = !checked_[index];
    ShowCheck(index);
    if (OnClickCheck) OnClickCheck();
}

void TCheckListBox::ItemsChanged(TStrings::ChangeKind kind, int index)
{
    // The ticks stay with their items as others come and go; clearing or sorting clears them.
    if (kind == TStrings::ChangeKind::Inserted) {
        checked_.insert(checked_.begin() + index, false);
        enabled_.insert(enabled_.begin() + index, true);
    }
    if (kind == TStrings::ChangeKind::Deleted) {
        checked_.erase(checked_.begin() + index);
        enabled_.erase(enabled_.begin() + index);
    }
    if (kind == TStrings::ChangeKind::Cleared || kind == TStrings::ChangeKind::Sorted) {
        checked_.assign(Items().Count(), false);
        enabled_.assign(Items().Count(), true);
    }
    TListBox::ItemsChanged(kind, index);
}

void TCheckListBox::RowMade(int index)
{
    ShowCheck(index);
}

void TCheckListBox::ShowCheck(int index)
{
    if (!List()) return;
    const QSignalBlocker blocker(List());
    QListWidgetItem* item = List()->item(index);
    const Qt::ItemFlags flags = item->flags() | Qt::ItemIsUserCheckable;
    item->setFlags(enabled_[index] ? flags | Qt::ItemIsEnabled : flags & ~Qt::ItemIsEnabled);
    item->setCheckState(checked_[index] ? Qt::Checked : Qt::Unchecked);
}

} // namespace orvik
