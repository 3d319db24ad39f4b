#pragma once
// A framed group of radio buttons, one per item. Setting ItemIndex from code runs OnClick when
// the selection changes, as the user's choice does. Its Qt group and buttons are made when it is
// first shown.
#include "platform/ui/CustomGroupBox.h"
#include "platform/ui/Strings.h"

#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace orvik {

class TRadioGroup : public TCustomGroupBox {
public:
    TRadioGroup(TWinControl* parent, const std::string& name);

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    // -1 when no item is selected; an index beyond the items selects the last one.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // The user clicks item index: OnClick when the selection changes.
    void UserChoose(int index);

    std::vector<QWidget*> TabStops() const override;

    std::function<void()> OnClick;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    bool TabStopWithoutWidget() const override { return items_.Count() > 0; }

private:
    void ItemsChanged(TStrings::ChangeKind kind, int index);
    // Bring the group, once made, in step with the state: for a setter and for the group made late.
    void Rebuild();
    void ShowSelection();

    QButtonGroup* group_ = nullptr;
    std::vector<QRadioButton*> buttons_;
    TStrings items_;
    int columns_ = 1;
    int itemIndex_ = -1;
};

} // namespace orvik
