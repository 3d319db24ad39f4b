#include "platform/ui/RadioGroup.h"

#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace orvik {

TRadioGroup::TRadioGroup(TWinControl* parent, const std::string& name) : TCustomGroupBox(parent, name)
{
    items_.SetListener([this](TStrings::ChangeKind kind, int index) { ItemsChanged(kind, index); });
}

QWidget* TRadioGroup::MakeWidget(QWidget* container)
{
    QWidget* box = TCustomGroupBox::MakeWidget(container);
    // The items take the whole box inside its frame and caption, as the forms' sizes expect:
    // the style's layout margins would leave two items of a 60-pixel box a few pixels each.
    auto* siatka = new QGridLayout(box);
    siatka->setContentsMargins(0, 0, 0, 0);
    group_ = new QButtonGroup(box);
    QObject::connect(group_, &QButtonGroup::idClicked, box, [this](int id) { Guarded([this, id] { UserChoose(id); }); });
    return box;
}

void TRadioGroup::ApplyState()
{
    TCustomGroupBox::ApplyState();
    Rebuild();
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(1, columns);
    Rebuild();
}

void TRadioGroup::SetItemIndex(int index)
{
    index = std::clamp(index, -1, items_.Count() - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ShowSelection();
    if (OnClick) OnClick();
}

void TRadioGroup::UserChoose(int index)
{
    if (!Reachable() || index < 0 || index >= items_.Count()) return;
    SetItemIndex(index);
}

void TRadioGroup::ItemsChanged(TStrings::ChangeKind kind, int index)
{
    itemIndex_ = TStrings::FollowChoice(itemIndex_, kind, index);
    Rebuild();
}

std::vector<QWidget*> TRadioGroup::TabStops() const
{
    return std::vector<QWidget*>(buttons_.begin(), buttons_.end());
}

void TRadioGroup::Rebuild()
{
    QGroupBox* box = Box();
    if (!box) return;
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    auto* grid = static_cast<QGridLayout*>(box->layout());
    const int perColumn = (items_.Count() + columns_ - 1) / columns_;
    for (int i = 0; i < items_.Count(); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(items_[i]), box);
        group_->addButton(button, i);
        grid->addWidget(button, i % perColumn, i / perColumn);
        buttons_.push_back(button);
    }
    // New buttons would join the end of the window's tab order; they keep the group's place.
    TakeTabPlace();
    ShowSelection();
}

void TRadioGroup::ShowSelection()
{
    if (!Box()) return;
    // Exclusive buttons cannot all be unchecked; "none selected" needs that for a moment.
    group_->setExclusive(false);
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        const QSignalBlocker blocker(buttons_[i]);
        buttons_[i]->setChecked(i == itemIndex_);
    }
    group_->setExclusive(true);
}

} // namespace orvik
