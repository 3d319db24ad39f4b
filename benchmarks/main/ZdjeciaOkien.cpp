// Pictures of every window of the program and of every page of its page controls, as the user
// would see each one shown: a change that only makes building or painting cheaper must leave each
// picture byte for byte as it was (porownaj_okna.sh compares two builds).
//   zdjecia_okien FOLDER
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TabSheet.h"
#include "tools/orvik-script/ScriptWindows.h"

#include <QString>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace orvik;

void ZbierzStrony(const TWinControl& kontener, std::vector<TPageControl*>& strony)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        auto* dziecko = dynamic_cast<TWinControl*>(kontener.Controls(i));
        if (!dziecko) continue;
        if (auto* s = dynamic_cast<TPageControl*>(dziecko)) strony.push_back(s);
        ZbierzStrony(*dziecko, strony);
    }
}

// The pages holding the control become active, outermost first.
void Odslon(TControl& kontrolka)
{
    std::vector<TTabSheet*> droga;
    for (TWinControl* p = kontrolka.Parent(); p; p = p->Parent())
        if (auto* strona = dynamic_cast<TTabSheet*>(p)) droga.push_back(strona);
    for (auto s = droga.rbegin(); s != droga.rend(); ++s) (*s)->PageControl()->SetActivePage(*s);
}

bool Zdjecie(TForm& okno, const std::string& sciezka)
{
    Application->ProcessMessages();
    return okno.Widget()->window()->grab().save(QString::fromStdString(sciezka), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "zdjecia_okien FOLDER\n";
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string folder = argv[1];
    int qtArgc = 1;
    TApplication aplikacja(qtArgc, argv);
    const ScriptedServices uslugi = InstallScriptedServices();
    if (!script::CreateScriptWindows({})) return 1;
    TForm* glowne = Application->MainForm();
    Guarded([glowne] { glowne->Show(); });
    int bledy = 0;
    const std::vector<TForm*> okna = Application->Forms();
    for (TForm* okno : okna) {
        Guarded([okno] { okno->Show(); });
        if (!okno->Visible()) continue;
        if (!Zdjecie(*okno, folder + "/" + okno->Name() + ".png")) ++bledy;
        std::vector<TPageControl*> strony;
        ZbierzStrony(*okno, strony);
        for (TPageControl* s : strony) {
            for (int i = 0; i < s->PageCount(); ++i) {
                Guarded([s, i] {
                    Odslon(*s);
                    s->SetActivePageIndex(i);
                });
                const std::string nazwa = okno->Name() + "_" + s->Name() + "_" + s->Pages(i)->Name();
                if (!Zdjecie(*okno, folder + "/" + nazwa + ".png")) ++bledy;
            }
        }
        if (okno != glowne) Guarded([okno] { okno->Hide(); });
    }
    Application->DestroyForms();
    return bledy == 0 ? 0 : 1;
}
