// orvik-script over the windows that CreateScriptWindows creates.
#include "tools/orvik-script/ScriptMain.h"
#include "tools/orvik-script/ScriptWindows.h"

int main(int argc, char** argv)
{
    return orvik::script::ScriptMain(argc, argv, orvik::script::CreateScriptWindows);
}
