#include "platform/ui/ComboBox.h"

#include "platform/ui/Guard.h"
#include "platform/ui/LengthLimit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace orvik {

TComboBox::TComboBox(TWinControl* parent, const std::string& name, TComboBoxStyle style)
    : TWinControl(parent, name), style_(style)
{
    SetBounds(0, 0, 145, 21);
    items_.SetListener([this](TStrings::ChangeKind kind, int index) { ItemsChanged(kind, index); });
}

QWidget* TComboBox::MakeWidget(QWidget* container)
{
    combo_ = new QComboBox(container);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
        Guarded([this, index] { UserChoose(index); });
    });
    return combo_;
}

void TComboBox::ApplyState()
{
    ApplyStyle();
    Rebuild();
}

std::vector<QWidget*> TComboBox::OwnChainWidgets() const
{
    if (combo_->lineEdit()) return {combo_, combo_->lineEdit()};
    return {combo_};
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    style_ = style;
    ApplyStyle();
}

void TComboBox::ApplyStyle()
{
    if (!combo_) return;
    const QSignalBlocker blocker(combo_);
    combo_->setEditable(style_ == csDropDown);
    QLineEdit* edit = combo_->lineEdit();
    if (edit && edit != watchedEdit_) {
        watchedEdit_ = edit;
        // The text stays as typed: no completion from the list, and no item chosen behind the
        // user's back when the text matches one as typing ends.
        combo_->setCompleter(nullptr);
        edit->setValidator(new LengthLimit(edit, maxLength_));
        QObject::disconnect(edit, &QLineEdit::editingFinished, combo_, nullptr);
        QObject::disconnect(edit, &QLineEdit::returnPressed, combo_, nullptr);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
            if (text.toStdString() == editText_) return;
            editText_ = text.toStdString();
            itemIndex_ = -1;
            Guarded([this] {
                if (OnChange) OnChange();
            });
        });
    }
    ShowState();
}

void TComboBox::SetSorted(bool sorted)
{
    itemIndex_ = items_.SetSorted(sorted, itemIndex_);
    ShowState();
}

void TComboBox::SetItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
    editText_ = itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
    ShowState();
}

std::string TComboBox::Text() const
{
    if (style_ == csDropDown) return editText_;
    return itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
}

void TComboBox::SetText(const std::string& text)
{
    if (style_ == csDropDownList) {
        SetItemIndex(items_.IndexOf(text));
        return;
    }
    if (text == editText_) return;
    editText_ = text;
    itemIndex_ = -1;
    ShowState();
    if (OnChange) OnChange();
}

void TComboBox::UserChoose(int index)
{
    if (!Reachable() || index < 0 || index >= items_.Count()) return;
    const std::string before = Text();
    const int indexBefore = itemIndex_;
    itemIndex_ = index;
    editText_ = items_[index];
    ShowState();
    if ((itemIndex_ != indexBefore || Text() != before) && OnChange) OnChange();
}

void TComboBox::UserType(const std::string& text)
{
    if (style_ != csDropDown || !Reachable()) return;
    EnsureWidget();
    QLineEdit* edit = combo_->lineEdit();
    QString typed = QString::fromStdString(text);
    if (maxLength_ > 0) typed.truncate(maxLength_);
    edit->selectAll();
    edit->insert(typed);
}

void TComboBox::ItemsChanged(TStrings::ChangeKind kind, int index)
{
    // An editable combo keeps its text whatever happens to the items.
    itemIndex_ = TStrings::FollowChoice(itemIndex_, kind, index);
    Rebuild();
}

void TComboBox::Rebuild()
{
    if (!combo_) return;
    if (!ShowsItems()) {
        const QSignalBlocker blocker(combo_);
        combo_->clear();
        for (int i = 0; i < items_.Count(); ++i) combo_->addItem(QString::fromStdString(items_[i]));
    }
    ShowState();
}

bool TComboBox::ShowsItems() const
{
    // A list given again as it was (the material lists, each time their window opens) leaves the
    // box as it is: clearing it would also clear and lay out again the text it shows.
    if (combo_->count() != items_.Count()) return false;
    for (int i = 0; i < items_.Count(); ++i)
        if (combo_->itemText(i) != QString::fromStdString(items_[i])) return false;
    return true;
}

void TComboBox::ShowState()
{
    if (!combo_) return;
    const QSignalBlocker blocker(combo_);
    // Choosing (even choosing none again) puts the item's text into an editable box.
    if (combo_->currentIndex() != itemIndex_) combo_->setCurrentIndex(itemIndex_);
    if (style_ == csDropDown && combo_->lineEdit()) {
        const QSignalBlocker editBlocker(combo_->lineEdit());
        const QString text = QString::fromStdString(editText_);
        if (combo_->lineEdit()->text() != text) combo_->setEditText(text);
        // A text longer than the box shows its start, as a list shows its items, not its end.
        combo_->lineEdit()->setCursorPosition(0);
    }
}

} // namespace orvik
