#pragma once
// Information window: the map of climate zones.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm20 : public TForm {
public:
    TForm20();

    TImage* Image1;
};

extern TForm20* Form20;

} // namespace orvik
