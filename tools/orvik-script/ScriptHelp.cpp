#include "tools/orvik-script/ScriptHelp.h"

#include "platform/services/HelpWindow.h"
#include "platform/services/QtHelpService.h"
#include "tools/orvik-script/ScriptLine.h"

namespace orvik::script {
namespace {

const std::string helpWindow = "Pomoc.";

} // namespace

bool IsHelpWindowPath(const std::string& path) { return path.starts_with(helpWindow); }

std::string HelpWindowValue(const QtHelpService& help, const std::string& path)
{
    const std::string property = path.substr(helpWindow.size());
    const HelpWindow* window = help.Window();
    if (property == "Visible") return window && window->isVisible() ? "true" : "false";
    if (property != "Caption" && property != "Page") throw ScriptError("the help window has no " + property);
    if (!window) throw ScriptError("the help window has not been opened");
    return property == "Caption" ? window->Title() : window->Page().filename().string();
}

} // namespace orvik::script
