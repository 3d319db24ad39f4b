#pragma once
// Export of the project into the iRu UT audit workbook.
#include "platform/ui/Ui.h"

namespace orvik {

class TDrukujDoUT : public TForm {
public:
    TDrukujDoUT();
};

extern TDrukujDoUT* DrukujDoUT;

} // namespace orvik
