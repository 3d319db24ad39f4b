#pragma once
#include "platform/services/Services.h"

namespace orvik {

// Qt's printer dialog on the program's printer: every printer of the system and Qt's PDF output.
class QtPrinterSetupService : public PrinterSetupService {
public:
    bool setup() override;
};

} // namespace orvik
