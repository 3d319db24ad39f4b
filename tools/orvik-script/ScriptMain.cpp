#include "tools/orvik-script/ScriptMain.h"

#include "platform/services/Program.h"
#include "platform/services/QtServices.h"
#include "platform/services/ScriptedServices.h"
#include "platform/spreadsheet/LibreOfficeSpreadsheet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "tools/orvik-script/ScriptRunner.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace orvik::script {
namespace {

struct Arguments {
    bool quitAfterStart = false;
    std::string script = "-";
    std::vector<std::string> program;
};

Arguments ReadArguments(int argc, char** argv)
{
    Arguments arguments;
    int i = 1;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) {
        const std::string argument = argv[i];
        if (argument == "--quit-after-start") arguments.quitAfterStart = true;
        else arguments.script = argument;
    }
    if (i < argc) arguments.program.assign(argv + i + 1, argv + argc);
    return arguments;
}

} // namespace

int ScriptMain(int argc, char** argv, const CreateWindows& createWindows)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const Arguments arguments = ReadArguments(argc, argv);
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    std::ifstream file;
    if (arguments.script != "-") {
        file.open(arguments.script);
        if (!file) {
            std::cerr << "orvik-script: cannot read " << arguments.script << '\n';
            return 2;
        }
    }
    const ScriptedServices services = InstallScriptedServices();
    // A script answers the desktop's boxes and dialogs, but the workbook export works on a real
    // workbook, as the program does.
    Services::install(std::make_unique<LibreOfficeLauncher>());
    ScriptRunner runner(services, std::cout, std::cerr);
    if (!createWindows(arguments.program)) {
        runner.ReportMessages();
        return 1;
    }
    // The help opens the program's own help window, as in the program: a script reads what it shows.
    const QtHelpInstallation help(katalogProgramu);
    runner.SetHelpWindow(&help.Service());
    if (TForm* main = Application->MainForm()) Guarded([main] { main->Show(); });
    if (arguments.quitAfterStart) {
        Application->ProcessMessages();
        runner.ReportMessages();
        Application->DestroyForms();
        return 0;
    }
    const int status = runner.Run(arguments.script == "-" ? std::cin : file);
    Application->DestroyForms();
    return status;
}

} // namespace orvik::script
