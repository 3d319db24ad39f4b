#pragma once
// Information window: internal gains relative to the standard.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm16 : public TForm {
public:
    TForm16();
};

extern TForm16* Form16;

} // namespace orvik
