#include "platform/services/QtHelpService.h"

#include "platform/services/HelpPage.h"

#include <utility>

namespace orvik {

QtHelpService::QtHelpService(std::filesystem::path katalogProgramu) : katalogProgramu_(std::move(katalogProgramu)) {}

void QtHelpService::showContents() { Services::shell().openLocalPage(HelpPage(katalogProgramu_, std::nullopt).string()); }

void QtHelpService::showContext(int contextNumber)
{
    Services::shell().openLocalPage(HelpPage(katalogProgramu_, contextNumber).string());
}

} // namespace orvik
