// The work modes of the main window's menu: the optimisation-only mode, the hints mode and the
// calculation method. The check marks are the modes' only state.
#include "app/PolaDanych.h"
#include "app/velu1_trybyPracy.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/WierszePrzegrod.h"
#include "platform/ui/Formularz.h"
#include "platform/ui/Menus.h"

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

TrybyPracy::TrybyPracy(TForm& okno, TMenuItem& tylkoOptymalizacja, TMenuItem& podpowiedzi, TMenuItem& uproszczona,
                       TMenuItem& dokladna)
    : okno_(okno), tylkoOptymalizacja_(tylkoOptymalizacja), podpowiedzi_(podpowiedzi), uproszczona_(uproszczona),
      dokladna_(dokladna)
{
}

void TrybyPracy::PrzelaczTylkoOptymalizacje()
{
    tylkoOptymalizacja_.SetChecked(!tylkoOptymalizacja_.Checked());
    const bool wlaczone = !tylkoOptymalizacja_.Checked();
    static const std::vector<NazwaPola> pola = PolaPozaOptymalizacja();
    for (NazwaPola nazwa : pola) Kontrolka<TControl>(okno_, nazwa)->SetEnabled(wlaczone);
    for (NazwaRamki nazwa : GrupyZEtykietami) {
        const TGroupBox* grupa = Kontrolka(okno_, nazwa);
        for (int i = 0; i < grupa->ControlCount(); ++i)
            if (auto* etykieta = dynamic_cast<TLabel*>(grupa->Controls(i))) etykieta->SetEnabled(wlaczone);
    }
}

void TrybyPracy::PrzelaczPodpowiedzi() { podpowiedzi_.SetChecked(!podpowiedzi_.Checked()); }

void TrybyPracy::WybierzUproszczona()
{
    if (!dokladna_.Checked()) return;
    uproszczona_.SetChecked(true);
    Kontrolka(okno_, GroupBox83)->SetVisible(false);
    Kontrolka(okno_, GroupBox84)->SetVisible(false);
    Kontrolka(okno_, GroupBox7)->SetVisible(true);
}

void TrybyPracy::WybierzDokladna()
{
    if (!uproszczona_.Checked()) return;
    dokladna_.SetChecked(true);
    Kontrolka(okno_, GroupBox83)->SetVisible(true);
    Kontrolka(okno_, GroupBox84)->SetVisible(true);
    Kontrolka(okno_, GroupBox7)->SetVisible(false);
}

} // namespace orvik
