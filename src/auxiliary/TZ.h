#pragma once
// Vendor window: TZ's window profiles.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm36 : public TForm {
public:
    TForm36();
};

extern TForm36* Form36;

} // namespace orvik
