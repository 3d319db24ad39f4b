#include "platform/ui/ListBox.h"

#include "platform/ui/Guard.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace orvik {

TListBox::TListBox(TWinControl* parent, const std::string& name) : TWinControl(parent, name)
{
    SetBounds(0, 0, 121, 97);
    items_.SetListener([this](TStrings::ChangeKind kind, int index) { ItemsChanged(kind, index); });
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
    if (!list_) return;
    if (ShowItemChange(kind, index)) ShowSelection();
    else Rebuild();
}

void TListBox::Rebuild()
{
    if (!list_) return;
    {
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (int i = 0; i < items_.Count(); ++i) list_->addItem(QString::fromStdString(items_[i]));
    }
    for (int i = 0; i < items_.Count(); ++i) RowMade(i);
    ShowSelection();
}

bool TListBox::ShowItemChange(TStrings::ChangeKind kind, int index)
{
    // A list on screen that is rebuilt scrolls its chosen item into view, and a deleted row moves
    // its scrolled rows: there only an added or renamed row with nothing chosen keeps the rebuild's
    // picture. A list not on screen ends the same either way (a report fills its sections one by one).
    if (list_->isVisible() && (itemIndex_ >= 0 || kind == TStrings::ChangeKind::Deleted)) return false;
    const QSignalBlocker blocker(list_);
    switch (kind) {
    case TStrings::ChangeKind::Inserted:
        list_->insertItem(index, QString::fromStdString(items_[index]));
        RowMade(index);
        return true;
    case TStrings::ChangeKind::Deleted:
        delete list_->takeItem(index);
        return true;
    case TStrings::ChangeKind::Replaced:
        list_->item(index)->setText(QString::fromStdString(items_[index]));
        return true;
    case TStrings::ChangeKind::Cleared:
    case TStrings::ChangeKind::Sorted:
        break;
    }
    return false;
}

void TListBox::ShowSelection()
{
    if (!list_) return;
    const QSignalBlocker blocker(list_);
    list_->setCurrentRow(itemIndex_);
}

} // namespace orvik
