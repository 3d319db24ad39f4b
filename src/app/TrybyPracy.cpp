// The work modes of the main window's menu: the optimisation-only mode, the hints mode and the
// calculation method. The check marks are the modes' only state.
#include "app/Kontrolki.h"
#include "app/PolaDanych.h"
#include "app/velu1.h"
#include "calc/NazwyOknaGlownego.h"

#include <string>
#include <vector>

namespace orvik {

namespace {

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

// The inputs that only E, Q and the costs need: the optimisation does without them.
std::vector<std::string> PolaPozaOptymalizacja()
{
    std::vector<std::string> k = {GroupBox3, Edit13, Edit14, Edit15, Edit16};
    // The wall areas; the walls' U values stay.
    for (int sciana = 0; sciana < 8; ++sciana) k.push_back(Edit(17 + 2 * sciana));
    // Area and TR of every window and door row; U, orientation and name stay.
    for (int wiersz = 1; wiersz <= 32; ++wiersz) {
        const int pole = NumerPolaPowierzchniOkna(wiersz);
        k.push_back(Edit(pole));
        k.push_back(Edit(pole + 2));
    }
    // Every area of the other partitions; the separating walls and the floor's zone II cannot be
    // optimised, so their U values (and the walls' names) go too.
    for (int numer : {59, 148, 150, 152, 61, 154, 63, 156, 65, 67, 69, 158, 160, 71, 64, 157, 68, 168, 169})
        k.push_back(Edit(numer));
    k.push_back(GroupBox37);
    for (int numer : {73, 74, 75, 76, 77, 78, 79, 80, 86, 87}) k.push_back(Edit(numer));
    for (const char* nazwa : std::initializer_list<const char*>{GroupBox36, Edit81, Edit82, GroupBox7, Edit107, GroupBox83, Edit277, Edit278,
                              Edit294, GroupBox84, GroupBox85, GroupBox86, GroupBox87})
        k.push_back(nazwa);
    for (int numer = 279; numer <= 293; ++numer) k.push_back(Edit(numer));
    return k;
}

// The groups above whose captions and units go grey with them.
const NazwaRamki GrupyZEtykietami[] = {GroupBox3,  GroupBox36, GroupBox7,  GroupBox83,
                                      GroupBox84, GroupBox85, GroupBox86, GroupBox87};

} // namespace

void TForm1::UstawTrybyPracy()
{
    Tylkooptymalizacja1->OnClick = [this] { Tylkooptymalizacja1Click(); };
    Podpowiedzi1->OnClick = [this] { Podpowiedzi1Click(); };
    Uproszczona->OnClick = [this] { UproszczonaClick(); };
    Dokladna->OnClick = [this] { DokladnaClick(); };
}

void TForm1::Tylkooptymalizacja1Click()
{
    Tylkooptymalizacja1->SetChecked(!Tylkooptymalizacja1->Checked());
    const bool wlaczone = !Tylkooptymalizacja1->Checked();
    static const std::vector<std::string> pola = PolaPozaOptymalizacja();
    for (const std::string& nazwa : pola) Kontrolka<TControl>(*this, nazwa)->SetEnabled(wlaczone);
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
