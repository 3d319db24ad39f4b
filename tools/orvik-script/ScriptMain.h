#pragma once
// The whole of orvik-script: headless (offscreen unless QT_QPA_PLATFORM says otherwise), scripted
// services installed, the windows created by createWindows as the program's start-up creates
// them, the main form shown, then the script read from the file named by the first argument (or
// from standard input) and run.
//
//   orvik-script [SCRIPT]
//
// Exit status: 0, or 2 after an error of the script (reported on standard error).
#include <functional>

namespace orvik::script {

int ScriptMain(int argc, char** argv, const std::function<void()>& createWindows);

} // namespace orvik::script
