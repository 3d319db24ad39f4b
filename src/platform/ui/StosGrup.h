#pragma once
// A scroll box whose groups stand one under another in the order they were added. A hidden
// group leaves no gap: whenever a group is shown, hidden or resized, those below it move up or
// down, so the method's and the heating mode's groups can come and go.
#include "platform/ui/ScrollBox.h"

#include <vector>

namespace orvik {

class TStosGrup : public TScrollBox {
public:
    TStosGrup(TWinControl* parent, const std::string& name);

    // Puts the control under the ones added before it; it should be a child of this box.
    void Dodaj(TControl* grupa);

protected:
    void ChildChanged() override;

private:
    void Uloz();

    std::vector<TControl*> grupy_;
    bool ukladanie_ = false;
};

} // namespace orvik
