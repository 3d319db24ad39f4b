#pragma once
// The catalogue of typical partitions.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm41 : public TForm {
public:
    TForm41();
};

extern TForm41* Form41;

} // namespace orvik
