#include "platform/services/Services.h"

#include "platform/services/ProgramInfo.h"

#include <stdexcept>

namespace orvik {
namespace {

template <typename Service>
std::unique_ptr<Service>& slot()
{
    static std::unique_ptr<Service> installed;
    return installed;
}

template <typename Service>
Service& installed(const char* name)
{
    if (!slot<Service>()) throw std::logic_error(std::string("No ") + name + " is installed");
    return *slot<Service>();
}

} // namespace

MessageService& Services::messages() { return installed<MessageService>("MessageService"); }
InputService& Services::input() { return installed<InputService>("InputService"); }
FileDialogService& Services::files() { return installed<FileDialogService>("FileDialogService"); }
PrinterSetupService& Services::printerSetup() { return installed<PrinterSetupService>("PrinterSetupService"); }
PrintJobService& Services::printJobs()
{
    static SystemPrintJobService systemPrinter;
    return slot<PrintJobService>() ? *slot<PrintJobService>() : systemPrinter;
}
HelpService& Services::help() { return installed<HelpService>("HelpService"); }
ShellService& Services::shell() { return installed<ShellService>("ShellService"); }
SpreadsheetLauncher& Services::spreadsheets() { return installed<SpreadsheetLauncher>("SpreadsheetLauncher"); }
ScreenService& Services::screen() { return installed<ScreenService>("ScreenService"); }

void Services::install(std::unique_ptr<MessageService> service) { slot<MessageService>() = std::move(service); }
void Services::install(std::unique_ptr<InputService> service) { slot<InputService>() = std::move(service); }
void Services::install(std::unique_ptr<FileDialogService> service) { slot<FileDialogService>() = std::move(service); }
void Services::install(std::unique_ptr<PrinterSetupService> service) { slot<PrinterSetupService>() = std::move(service); }
void Services::install(std::unique_ptr<PrintJobService> service) { slot<PrintJobService>() = std::move(service); }
void Services::install(std::unique_ptr<HelpService> service) { slot<HelpService>() = std::move(service); }
void Services::install(std::unique_ptr<ShellService> service) { slot<ShellService>() = std::move(service); }
void Services::install(std::unique_ptr<SpreadsheetLauncher> service) { slot<SpreadsheetLauncher>() = std::move(service); }
void Services::install(std::unique_ptr<ScreenService> service) { slot<ScreenService>() = std::move(service); }

MsgResult ShowMessage(const std::string& topic, const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    return Services::messages().show(nazwaProgramu + topic, text, icon, buttons);
}

} // namespace orvik
