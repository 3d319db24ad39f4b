#include "platform/services/QtServices.h"

#include "platform/services/QtFileDialogService.h"
#include "platform/services/QtHelpService.h"
#include "platform/services/QtInputService.h"
#include "platform/services/QtMessageService.h"
#include "platform/services/QtPrinterSetupService.h"
#include "platform/services/QtScreenService.h"
#include "platform/services/QtShellService.h"
#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace orvik {
namespace {

LibreOfficeOptions SpreadsheetOptions()
{
    LibreOfficeOptions options;
    // Calc's start holds the handler for seconds: the windows are repainted meanwhile, though
    // nothing the user does reaches them before the handler goes on.
    options.whileStarting = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    return options;
}

} // namespace

void InstallQtServices()
{
    Services::install(std::make_unique<QtMessageService>());
    Services::install(std::make_unique<QtInputService>());
    Services::install(std::make_unique<QtFileDialogService>());
    Services::install(std::make_unique<QtPrinterSetupService>());
    Services::install(std::make_unique<SystemPrintJobService>());
    Services::install(std::make_unique<QtShellService>());
    Services::install(std::make_unique<LibreOfficeLauncher>(SpreadsheetOptions()));
    Services::install(std::make_unique<QtScreenService>());
}

QtHelpInstallation::QtHelpInstallation(const std::string& katalogProgramu)
{
    auto service = std::make_unique<QtHelpService>(katalogProgramu);
    service_ = service.get();
    Services::install(std::move(service));
}

QtHelpInstallation::~QtHelpInstallation() { Services::install(std::unique_ptr<HelpService>{}); }

} // namespace orvik
