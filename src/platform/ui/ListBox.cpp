#include "platform/ui/ListBox.h"

#include "platform/ui/Guard.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace orvik {

TListBox::TListBox(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetBounds(0, 0, 121, 97);
    items_.SetListener([this](TStrings::ChangeKind kind, int index) { ItemsChanged(kind, index); });
    MakeWidgetIfShown();
}

QWidget* TListBox::MakeWidget(QWidget* container)
{
    list_ = new QListWidget(container);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem* item) {
        const int index = list_->row(item);
        Guarded([this, index] { UserChoose(index); });
    });
    return list_;
}

void TListBox::ApplyState()
{
    Rebuild();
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
    if (!list_) return;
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
    if (!list_) return;
    const QSignalBlocker blocker(list_);
    list_->setCurrentRow(itemIndex_);
}

} // namespace orvik
