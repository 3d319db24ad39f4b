#pragma once
// A framed group of controls with a caption. Its Qt group is made when it is first shown.
#include "platform/ui/CustomGroupBox.h"

namespace orvik {

class TGroupBox : public TCustomGroupBox {
public:
    TGroupBox(TWinControl* parent, const std::string& name) : TCustomGroupBox(parent, name) {}
};

} // namespace orvik
