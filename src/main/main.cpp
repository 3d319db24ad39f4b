// ORVIK: energy audits of buildings.
#include "main/RegulaSesji.h"
#include "main/SondyMaszyny.h"
#include "main/Start.h"
#include "platform/services/Program.h"
#include "platform/services/ProgramInfo.h"
#include "platform/services/QtServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/EkranQt.h"
#include "platform/ui/KomunikatyQt.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace orvik;
    const std::string program = argc > 0 ? argv[0] : nazwaProgramu;
    const SrodowiskoSesji srodowisko = CzytajSrodowiskoSesji(argc, argv);
    SondyMaszyny sondy;
    const WynikSesji sesja = RegulaSesji(srodowisko, sondy, program);
    if (!sesja.brak.empty()) {
        std::fprintf(stderr, "%s\n", sesja.brak.c_str());
        return 1;
    }
    KomunikatyQt komunikaty(LiniaBrakuSesji(srodowisko, {}, program));
    // Qt tries only the platforms found usable: it takes the last "-platform" given, and takes
    // every one of them out of the arguments it leaves to the program.
    std::vector<std::string> argumenty(argv, argv + argc);
    argumenty.insert(argumenty.end(), {"-platform", sesja.platformy});
    std::vector<char*> wskazniki;
    for (std::string& argument : argumenty) wskazniki.push_back(argument.data());
    wskazniki.push_back(nullptr);
    int liczba = static_cast<int>(argumenty.size());
    TApplication app(liczba, wskazniki.data());
    komunikaty.PlatformaUruchomiona();
    if (!QtMaEkran()) {
        std::fprintf(stderr, "%s\n", LiniaBrakuSesji(srodowisko, "platforma Qt nie znalazła ekranu", program).c_str());
        return 1;
    }
    app.SetTitle(nazwaProgramu);
    InstallQtServices();
    argumentyProgramu.assign(wskazniki.data() + 1, wskazniki.data() + liczba);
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
