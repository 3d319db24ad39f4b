// orvik-script's windows are the program's own, created by the program's start-up.
#include "main/Start.h"
#include "platform/services/Program.h"
#include "tools/orvik-script/ScriptWindows.h"

namespace orvik::script {

bool CreateScriptWindows(const std::vector<std::string>& programArguments)
{
    argumentyProgramu = programArguments;
    return UtworzOknaProgramu(*Application).zainstalowany;
}

} // namespace orvik::script
