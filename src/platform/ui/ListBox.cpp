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
    itemIndex_ = items_.SetSorted(sorted, itemIndex_);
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
    itemIndex_ = TStrings::FollowChoice(itemIndex_, kind, index);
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
