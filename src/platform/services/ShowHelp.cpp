#include "platform/services/ShowHelp.h"

#include "platform/services/HelpPage.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

#include <filesystem>

namespace orvik {

void ShowHelp(std::optional<int> contextNumber)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(HelpPage(katalogProgramu, contextNumber), error)) {
        ShowMessage(" - Pomoc", HelpPageMissing, MsgIcon::Information);
        return;
    }
    if (contextNumber) Services::help().showContext(*contextNumber);
    else Services::help().showContents();
}

} // namespace orvik
