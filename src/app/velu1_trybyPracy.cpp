// The work modes of the main window's menu: the optimisation-only mode, the hints mode and the
// calculation method. The check marks are the modes' only state.
#include "app/PolaDanych.h"
#include "app/velu1.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/WierszePrzegrod.h"
#include "platform/ui/Formularz.h"

#include <vector>

namespace orvik {

using namespace velu1;

namespace {

// The inputs that only E, Q and the costs need: the optimisation does without them.
std::vector<NazwaPola> PolaPozaOptymalizacja()
{
    std::vector<NazwaPola> k = {GroupBox3, Edit13, Edit14, Edit15, Edit16};
    // Every partition's area and a window's TR; the U values, orientations and names stay, but
    // for the separating walls and the floor's zone II, which cannot be optimised: their U values
    // (and the walls' names) go too.
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        k.push_back(w.pole);
        if (w.tr) k.push_back(*w.tr);
        const bool nieoptymalizowana =
            w.rodzaj == RodzajPrzegrody::ScianaOddzielajaca || w.rodzaj == RodzajPrzegrody::PodlogaStrefa2;
        if (nieoptymalizowana) k.push_back(w.u);
        if (nieoptymalizowana && w.opis) k.push_back(*w.opis);
    }
    // Ventilation, air exchange, gains and the exact method's coefficients.
    const std::initializer_list<NazwaPola> inne = {
        GroupBox37, Edit73,  Edit74,  Edit75,  Edit76,  Edit77,  Edit78,  Edit79,  Edit80,
        Edit86,     Edit87,  GroupBox36, Edit81, Edit82, GroupBox7, Edit107, GroupBox83, Edit277,
        Edit278,    Edit294, GroupBox84, GroupBox85, GroupBox86, GroupBox87,
        Edit279,    Edit280, Edit281, Edit282, Edit283, Edit284, Edit285, Edit286,
        Edit287,    Edit288, Edit289, Edit290, Edit291, Edit292, Edit293,
    };
    k.insert(k.end(), inne.begin(), inne.end());
    return k;
}

// The groups above whose captions and units go grey with them.
const NazwaRamki GrupyZEtykietami[] = {GroupBox3,  GroupBox36, GroupBox7,  GroupBox83,
                                      GroupBox84, GroupBox85, GroupBox86, GroupBox87};

} // namespace

void TForm1::Tylkooptymalizacja1Click()
{
    Tylkooptymalizacja1->SetChecked(!Tylkooptymalizacja1->Checked());
    const bool wlaczone = !Tylkooptymalizacja1->Checked();
    static const std::vector<NazwaPola> pola = PolaPozaOptymalizacja();
    for (NazwaPola nazwa : pola) Kontrolka<TControl>(*this, nazwa)->SetEnabled(wlaczone);
    for (NazwaRamki nazwa : GrupyZEtykietami) {
        const TGroupBox* grupa = Ramka(nazwa);
        for (int i = 0; i < grupa->ControlCount(); ++i)
            if (auto* etykieta = dynamic_cast<TLabel*>(grupa->Controls(i))) etykieta->SetEnabled(wlaczone);
    }
}

void TForm1::Podpowiedzi1Click() { Podpowiedzi1->SetChecked(!Podpowiedzi1->Checked()); }

void TForm1::UproszczonaClick()
{
    if (!Dokladna->Checked()) return;
    Uproszczona->SetChecked(true);
    Ramka(GroupBox83)->SetVisible(false);
    Ramka(GroupBox84)->SetVisible(false);
    Ramka(GroupBox7)->SetVisible(true);
}

void TForm1::DokladnaClick()
{
    if (!Uproszczona->Checked()) return;
    Dokladna->SetChecked(true);
    Ramka(GroupBox83)->SetVisible(true);
    Ramka(GroupBox84)->SetVisible(true);
    Ramka(GroupBox7)->SetVisible(false);
}

} // namespace orvik
