// Pictures of every window of the program and of every view of it the walk over the windows brings
// up (each page of its page controls, the presets, the building types, the reference panels), as
// the user would see each one: a change that only makes building or painting cheaper must leave
// each picture byte for byte as it was (porownaj_okna.sh compares two builds).
//   zdjecia_okien FOLDER
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "support/ObejscieOkien.h"
#include "tools/orvik-script/ScriptWindows.h"

#include <QString>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace orvik;
    if (argc != 2) {
        std::cerr << "zdjecia_okien FOLDER\n";
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string folder = argv[1];
    int qtArgc = 1;
    TApplication aplikacja(qtArgc, argv);
    InstallScriptedServices();
    if (!script::CreateScriptWindows({})) return 1;
    int bledy = 0;
    test::ObejdzOkna([&](TForm& okno, const std::string& nazwa) {
        const QString sciezka = QString::fromStdString(folder + "/" + nazwa + ".png");
        if (!okno.Widget()->window()->grab().save(sciezka, "PNG")) ++bledy;
    });
    Application->DestroyForms();
    return bledy == 0 ? 0 : 1;
}
