// The reset to a new project: the main window, the optimisation input window and the
// ventilation-after window back to their starting state, results emptied and result tabs hidden.
// Every value comes from the tables the windows are built from. The order matters: fields are
// written as the user would type them, so the totals, the address copies and the heat-price
// chains run, and each derived field is reset after the fields that rewrite it.
#include "app/PolaDanych.h"
#include "app/ZakladkaE.h"
#include "app/ZakladkaOceny.h"
#include "app/ZakladkaQ.h"
#include "app/velu1.h"
#include "calc/WierszePrzegrod.h"
#include "optim/NazwyWentylacjiPo.h"
#include "optim/velu15.h"
#include "optim/velu5.h"
#include "platform/services/ProgramInfo.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvik {

namespace {

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

std::vector<std::string> Pola(int od, int doNumeru)
{
    std::vector<std::string> nazwy;
    for (int n = od; n <= doNumeru; ++n) nazwy.push_back(Edit(n));
    return nazwy;
}

// The main window's named controls as the tables it is built from start them.
const std::map<std::string, OpisKontrolki>& PoczatkiOknaGlownego()
{
    static const std::map<std::string, OpisKontrolki> poczatki = [] {
        std::map<std::string, OpisKontrolki> p;
        for (const TabelaFormy* tabela : {&TabelaPolDanych(), &TabelaZakladkiE(), &TabelaZakladkiQ(), &TabelaPorownaniaE(),
                                          &TabelaPorownaniaQ(), &TabelaOcenyEnergetycznej()})
            for (const OpisKontrolki& k : *tabela)
                if (!k.nazwa.tekst.empty()) p.emplace(k.nazwa.tekst, k);
        return p;
    }();
    return poczatki;
}

// Each named control of another window as that window's table starts it.
void PrzywrocOkno(const TForm& okno, const TabelaFormy& tabela, const std::vector<std::string>& nazwy)
{
    for (const std::string& nazwa : nazwy) {
        const OpisKontrolki* opis = WierszTabeli(tabela, nazwa);
        if (opis == nullptr) throw std::logic_error(okno.Name() + "'s table has no " + nazwa);
        PrzywrocPoczatek(okno, *opis);
    }
}

// Every named result of a table: grids, fields and labels, in the table's order.
std::vector<std::string> Wyniki(const TabelaFormy& tabela)
{
    std::vector<std::string> nazwy;
    for (const OpisKontrolki& k : tabela)
        if (!k.nazwa.tekst.empty() && (k.nazwa.klasa == KlasaKontrolki::Siatka || k.nazwa.klasa == KlasaKontrolki::Edycja ||
                                       k.nazwa.klasa == KlasaKontrolki::Etykieta))
            nazwy.push_back(k.nazwa.tekst);
    return nazwy;
}

} // namespace

void TForm1::Przywroc(const std::vector<std::string>& nazwy)
{
    for (const std::string& nazwa : nazwy) {
        const auto poczatek = PoczatkiOknaGlownego().find(nazwa);
        if (poczatek == PoczatkiOknaGlownego().end()) throw std::logic_error("the main window's tables have no " + nazwa);
        PrzywrocPoczatek(*this, poczatek->second);
    }
}

void TForm1::WyczyscOkna()
{
    UstawOrientacjeOkien();
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno)) Przywroc({*w.opis, w.pole, w.u, *w.tr});
    // The areas have rewritten the total.
    Przywroc({velu1::Edit58});
}

void TForm1::WyczyscProjekt()
{
    // Each building-address field copies itself into the investor's, which is emptied after it.
    Przywroc({"EditTytulProjektu", "EditTypObiektu", "EditSprawdzajacy", "EditUprawnieniaSprawdzajacego", "EImie",
              "EUpraw", "MaskEdit1", "EInwest"});
    Przywroc(Pola(1, 12));
    Przywroc(Pola(13, 16));
    Przywroc(Pola(17, 33));
    WyczyscOkna();
    Przywroc({"Edit118", "Edit119"});
    Przywroc(Pola(59, 72));
    // The air stream after the fields that rewrite it.
    Przywroc(Pola(73, 80));
    Przywroc({"Edit86", "Edit87", "Edit117", "Edit81", "Edit82"});
    Przywroc({"Edit83", "ComboBox1", "ComboBox2", "Edit107"});
    Przywroc({"RadioGroup1"});
    // The unit price after the prices it is derived from.
    Przywroc(Pola(89, 93));
    Przywroc({"Edit96"});
    // The cost total last: the cost items have rewritten it.
    Przywroc({"ComboBox4", "Edit100", "Edit101", "Edit114", "Edit111", "Edit102", "Edit103", "Edit104", "Edit105",
              "Edit106", "Edit99", "Edit112", "Edit113"});
    // Choosing an item from code runs nothing: the handler enables what a lumped price disabled.
    Przywroc({"ComboBoxProdukcjaCiepla"});
    ComboBoxProdukcjaCieplaChange();
    for (int pole = 1; pole <= 7; ++pole) Przywroc({"CheckBox" + std::to_string(pole)});
    WyczyscSiatkeStacji();
    // The handler toggles: checked first, so the mode ends off with every input enabled.
    Tylkooptymalizacja1->SetChecked(true);
    Tylkooptymalizacja1Click();
    Przywroc(Pola(138, 145));
    Przywroc({"Edit162", "Edit163", "Edit164", "Edit165", "Edit148", "Edit149", "Edit150", "Edit151", "Edit152",
              "Edit153", "Edit166", "Edit167", "Edit154", "Edit155", "Edit168", "Edit169", "Edit156", "Edit157",
              "Edit170", "Edit171", "Edit172", "Edit158", "Edit159", "Edit160", "Edit161"});
    // The handler acts only from the detailed method: whatever it was, the simplified one follows.
    Dokladna->SetChecked(true);
    UproszczonaClick();
    Przywroc({"Edit277", "Edit294", "Edit278"});
    PrzywrocOkno(*Form15, TForm15::Tabela(), {velu15::EditCr, velu15::EditCm, velu15::EditCw});
    Przywroc(Pola(279, 293));

    Przywroc({"Edit108", "Edit109", "Edit110", "Edit84", "Edit88", "Edit94", "Edit95", "Edit98", "Edit115", "Edit116",
              "Edit97", "SG2", "Label76", "Label78"});
    Przywroc({"SG3", "SG4", "Edit85", "LabelRoczneKoszty", "LabelMiesieczneKoszty"});

    Form5->SPBT1Click();
    Form5->Wyczysc();
    // The volumes too: the previous project's must not be saved into the next one.
    PrzywrocOkno(*Form15, TForm15::Tabela(),
                 {velu15::Edit73, velu15::Edit74, velu15::Edit75, velu15::Edit76, velu15::Edit77, velu15::Edit78,
                  velu15::Edit79, velu15::Edit80, velu15::Edit86, velu15::Edit87, velu15::Edit81, velu15::Edit82});
    Przywroc(Wyniki(TabelaPorownaniaE()));
    Przywroc(Wyniki(TabelaPorownaniaQ()));
    // The assessment's labels as the form shows them, the verdicts hidden: Label673 "Ewz" marks a
    // project without an assessment.
    Przywroc(Wyniki(TabelaOcenyEnergetycznej()));

    for (TTabSheet* wyniki : {TabSheet2, TabSheet3, TabSheet4, TabSheet19}) wyniki->SetTabVisible(false);
    SetCaption(nazwaProgramu);
    StatusBar1->SetSimpleText("");
}

} // namespace orvik
