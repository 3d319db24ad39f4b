#include "tools/orvik-script/ScriptMain.h"

#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "tools/orvik-script/ScriptRunner.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace orvik::script {

int ScriptMain(int argc, char** argv, const std::function<void()>& createWindows)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    const std::string path = argc > 1 ? argv[1] : "-";
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            std::cerr << "orvik-script: cannot read " << path << '\n';
            return 2;
        }
    }
    const ScriptedServices services = InstallScriptedServices();
    createWindows();
    if (TForm* main = Application->MainForm()) Guarded([main] { main->Show(); });
    ScriptRunner runner(services, std::cout, std::cerr);
    return runner.Run(path == "-" ? std::cin : file);
}

} // namespace orvik::script
