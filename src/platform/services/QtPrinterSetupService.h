#pragma once
#include "platform/services/Services.h"

class QPrinter;

namespace orvik {

// The one printer the program prints on; the printer setup dialog changes its settings.
QPrinter& ProgramPrinter();

class QtPrinterSetupService : public PrinterSetupService {
public:
    bool setup() override;
};

} // namespace orvik
