#pragma once
// The whole of orvik-script: headless (offscreen unless QT_QPA_PLATFORM says otherwise), scripted
// services installed, the windows created by createWindows as the program's start-up creates
// them, the main form shown, then the script read from the file named by the first argument (or
// from standard input) and run.
//
//   orvik-script [--quit-after-start] [SCRIPT] [-- PROGRAM ARGUMENTS...]
//
// --quit-after-start creates the windows, shows the main form, lets the events settle and ends:
// the measure of the program's start-up.
//
// Exit status: 0; 1 when the program ended during its start-up; 2 after an error of the script
// (reported on standard error).
#include <functional>
#include <string>
#include <vector>

namespace orvik::script {

using CreateWindows = std::function<bool(const std::vector<std::string>& programArguments)>;

int ScriptMain(int argc, char** argv, const CreateWindows& createWindows);

} // namespace orvik::script
