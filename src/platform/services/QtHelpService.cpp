#include "platform/services/QtHelpService.h"

#include "platform/services/HelpPage.h"
#include "platform/services/HelpWindow.h"

#include <QCoreApplication>

#include <utility>

namespace orvik {

QtHelpService::QtHelpService(std::filesystem::path katalogProgramu) : katalogProgramu_(std::move(katalogProgramu)) {}

QtHelpService::~QtHelpService()
{
    // A widget must not be deleted without its application: a service left to outlive it (not
    // installed through QtHelpInstallation) leaves its window to the ending process.
    if (QCoreApplication::instance()) delete window_.data();
}

const HelpWindow* QtHelpService::Window() const { return window_.data(); }

void QtHelpService::showContents() { show(std::nullopt); }

void QtHelpService::showContext(int contextNumber) { show(contextNumber); }

void QtHelpService::show(std::optional<int> contextNumber)
{
    if (!window_) window_ = new HelpWindow(HelpFolder(katalogProgramu_));
    window_->ShowPage(HelpPage(katalogProgramu_, contextNumber));
}

} // namespace orvik
