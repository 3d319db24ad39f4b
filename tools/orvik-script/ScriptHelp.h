#pragma once
// The program's help window in a script, under the name "Pomoc": "print Pomoc.Caption" gives its
// title, "print Pomoc.Page" the file name of the page it shows, "print Pomoc.Visible" whether it is open.
#include <string>

namespace orvik {
class QtHelpService;
}

namespace orvik::script {

bool IsHelpWindowPath(const std::string& path);
// Raises ScriptError for another property.
std::string HelpWindowValue(const QtHelpService& help, const std::string& path);

} // namespace orvik::script
