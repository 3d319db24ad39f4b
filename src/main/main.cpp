// ORVIK: energy audits of buildings.
#include "main/Start.h"
#include "platform/services/Program.h"
#include "platform/services/ProgramInfo.h"
#include "platform/services/QtServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/SesjaGraficzna.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace orvik;
    if (const std::string brak = BrakSesjiGraficznej(argc > 0 ? argv[0] : nazwaProgramu, argc, argv); !brak.empty()) {
        std::fprintf(stderr, "%s\n", brak.c_str());
        return 1;
    }
    TApplication app(argc, argv);
    app.SetTitle(nazwaProgramu);
    InstallQtServices();
    argumentyProgramu.assign(argv + 1, argv + argc);
    try {
        if (!UtworzOknaProgramu(app).zainstalowany) return 1;
    } catch (const std::exception& e) {
        app.HandleException(e);
        return 1;
    }
    const QtHelpInstallation help(katalogProgramu);
    app.Run();
    app.DestroyForms();
    return 0;
}
