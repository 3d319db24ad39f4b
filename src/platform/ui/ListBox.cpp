#include "platform/ui/ListBox.h"

#include "platform/ui/Guard.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace orvik {

TListBox::TListBox(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new QListWidget(ContainerOf(parent)))
{
    list_ = static_cast<QListWidget*>(Widget());
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    SetBounds(0, 0, 121, 97);
    items_.SetListener([this](TStrings::ChangeKind kind, int index) { ItemsChanged(kind, index); });
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem* item) {
        const int index = list_->row(item);
        Guarded([this, index] { UserChoose(index); });
    });
}

void TListBox::SetSorted(bool sorted)
{
    const int chosenBefore = itemIndex_;
    const std::string chosen = chosenBefore >= 0 ? items_[chosenBefore] : std::string();
    items_.SetSorted(sorted);
    if (chosenBefore < 0) return;
    for (int i = 0; i < items_.Count() && itemIndex_ < 0; ++i)
        if (items_[i] == chosen) itemIndex_ = i;
    ShowSelection();
}

void TListBox::SetItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
    ShowSelection();
}

void TListBox::UserChoose(int index)
{
    if (!Reachable() || index < 0 || index >= items_.Count()) return;
    itemIndex_ = index;
    ShowSelection();
    if (OnClick) OnClick();
}

void TListBox::ItemsChanged(TStrings::ChangeKind kind, int index)
{
    if (kind == TStrings::ChangeKind::Inserted && itemIndex_ >= 0 && index <= itemIndex_) ++itemIndex_;
    if (kind == TStrings::ChangeKind::Deleted && itemIndex_ >= 0) {
        if (index == itemIndex_) itemIndex_ = -1;
        else if (index < itemIndex_) --itemIndex_;
    }
    if (kind == TStrings::ChangeKind::Cleared || kind == TStrings::ChangeKind::Sorted) itemIndex_ = -1;
    Rebuild();
}

void TListBox::Rebuild()
{
    {
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (int i = 0; i < items_.Count(); ++i) list_->addItem(QString::fromStdString(items_[i]));
    }
    ItemsRebuilt();
    ShowSelection();
}

void TListBox::ShowSelection()
{
    const QSignalBlocker blocker(list_);
    list_->setCurrentRow(itemIndex_);
}

} // namespace orvik
