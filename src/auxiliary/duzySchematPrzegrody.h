#pragma once
// The enlarged diagram of a typical partition.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm42 : public TForm {
public:
    TForm42();
};

extern TForm42* Form42;

} // namespace orvik
