#pragma once
// The windows orvik-script runs over, created as the program's start-up creates them: the first
// form created is the main form. The program's arguments are those given after "--". False
// when the program ended during its start-up.
#include <string>
#include <vector>

namespace orvik::script {

bool CreateScriptWindows(const std::vector<std::string>& programArguments);

} // namespace orvik::script
