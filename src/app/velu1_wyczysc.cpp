// The reset to a new project: the main window, the optimisation input window and the
// ventilation-after window back to their starting state, results emptied and result tabs hidden.
// Every value comes from the tables the windows are built from. The order matters: fields are
// written as the user would type them, so the totals, the address copies and the heat-price
// chains run, and each derived field is reset after the fields that rewrite it. A handler that
// cannot compute from what the window held (a price over a degree-day sum of 0) ends there: the
// reset always completes.
#include "app/ObslugaBezBledu.h"
#include "app/TabeleOknaGlownego.h"
#include "app/ZakladkaOceny.h"
#include "app/ZakladkaOptymalizacji.h"
#include "app/velu1.h"
#include "app/velu1_stacje.h"
#include "app/velu1_wyczysc.h"
#include "calc/KosztyKotlowni.h"
#include "calc/WierszePrzegrod.h"
#include "calc/NazwyWentylacjiPo.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/services/ProgramInfo.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvik {

namespace {

// The rows of the main window's tables that name a control, by the name.
const std::unordered_map<NazwaPola, const OpisKontrolki*, SkrotNazwy>& PoczatkiOknaGlownego()
{
    static const std::unordered_map<NazwaPola, const OpisKontrolki*, SkrotNazwy> poczatki = [] {
        std::unordered_map<NazwaPola, const OpisKontrolki*, SkrotNazwy> p;
        for (const TabelaFormy* tabela : TabeleOknaGlownego())
            for (const OpisKontrolki& k : *tabela)
                if (!k.nazwa.Pusta()) p.emplace(k.nazwa, &k);
        return p;
    }();
    return poczatki;
}

// Each named control of another window as that window's table starts it.
void PrzywrocOkno(const TForm& okno, const TabelaFormy& tabela, std::initializer_list<NazwaPola> nazwy)
{
    for (NazwaPola nazwa : nazwy) {
        const OpisKontrolki* opis = WierszTabeli(tabela, nazwa);
        if (opis == nullptr) throw std::logic_error(okno.Name() + "'s table has no " + TekstNazwy(nazwa));
        ObslugaBezBledu([&] { PrzywrocPoczatek(okno, *opis); });
    }
}

// The named controls of these classes in a table, in the table's order.
std::vector<NazwaPola> Nazwane(const TabelaFormy& tabela, std::initializer_list<KlasaKontrolki> klasy)
{
    std::vector<NazwaPola> nazwy;
    for (const OpisKontrolki& k : tabela)
        if (!k.nazwa.Pusta() && std::find(klasy.begin(), klasy.end(), k.nazwa.Klasa()) != klasy.end())
            nazwy.push_back(k.nazwa);
    return nazwy;
}

// Every result a table shows: grids, fields and labels.
std::vector<NazwaPola> Wyniki(const TabelaFormy& tabela)
{
    return Nazwane(tabela, {KlasaKontrolki::Siatka, KlasaKontrolki::Edycja, KlasaKontrolki::Etykieta});
}

} // namespace

CzyszczenieProjektu::CzyszczenieProjektu(TForm1& okno, StacjeMeteorologiczne& stacje) : okno_(okno), stacje_(stacje) {}

void CzyszczenieProjektu::Przywroc(std::initializer_list<NazwaPola> nazwy)
{
    for (NazwaPola nazwa : nazwy) Przywroc(nazwa);
}

void CzyszczenieProjektu::Przywroc(const std::vector<NazwaPola>& nazwy)
{
    for (NazwaPola nazwa : nazwy) Przywroc(nazwa);
}

void CzyszczenieProjektu::Przywroc(NazwaPola nazwa)
{
    const auto& poczatki = PoczatkiOknaGlownego();
    const auto poczatek = poczatki.find(nazwa);
    if (poczatek == poczatki.end())
        throw std::logic_error(std::string("the main window's tables have no ") + TekstNazwy(nazwa));
    TComponent* kontrolka = okno_.Nazwana(nazwa);
    if (kontrolka == nullptr) BrakKontrolki(okno_, nazwa);
    ObslugaBezBledu([&] { PrzywrocPoczatek(*kontrolka, *poczatek->second); });
}

void CzyszczenieProjektu::WyczyscOkna()
{
    okno_.UstawOrientacjeOkien();
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno)) Przywroc({*w.opis, w.pole, w.u, *w.tr});
    // The areas have rewritten the total.
    Przywroc({velu1::Edit58});
}

void CzyszczenieProjektu::WyczyscProjekt()
{
    // Each building-address field copies itself into the investor's, which is emptied after it.
    Przywroc({velu1::EditTytulProjektu, velu1::EditTypObiektu, velu1::EditSprawdzajacy, velu1::EditUprawnieniaSprawdzajacego, velu1::EImie,
              velu1::EUpraw, velu1::MaskEdit1, velu1::EInwest});
    Przywroc({velu1::Edit1, velu1::Edit2, velu1::Edit3, velu1::Edit4, velu1::Edit5, velu1::Edit6, velu1::Edit7,
              velu1::Edit8, velu1::Edit9, velu1::Edit10, velu1::Edit11, velu1::Edit12});
    Przywroc({velu1::Edit13, velu1::Edit14, velu1::Edit15, velu1::Edit16});
    Przywroc({velu1::Edit17, velu1::Edit18, velu1::Edit19, velu1::Edit20, velu1::Edit21, velu1::Edit22, velu1::Edit23,
              velu1::Edit24, velu1::Edit25, velu1::Edit26, velu1::Edit27, velu1::Edit28, velu1::Edit29, velu1::Edit30,
              velu1::Edit31, velu1::Edit32, velu1::Edit33});
    WyczyscOkna();
    Przywroc({velu1::Edit118, velu1::Edit119});
    Przywroc({velu1::Edit59, velu1::Edit60, velu1::Edit61, velu1::Edit62, velu1::Edit63, velu1::Edit64, velu1::Edit65,
              velu1::Edit66, velu1::Edit67, velu1::Edit68, velu1::Edit69, velu1::Edit70, velu1::Edit71, velu1::Edit72});
    // The air stream after the fields that rewrite it.
    Przywroc({velu1::Edit73, velu1::Edit74, velu1::Edit75, velu1::Edit76, velu1::Edit77, velu1::Edit78, velu1::Edit79,
              velu1::Edit80});
    Przywroc({velu1::Edit86, velu1::Edit87, velu1::Edit117, velu1::Edit81, velu1::Edit82});
    Przywroc({velu1::Edit83, velu1::ComboBox1, velu1::ComboBox2, velu1::Edit107});
    Przywroc({velu1::RadioGroup1});
    // The unit price after the prices it is derived from.
    Przywroc({velu1::Edit89, velu1::Edit90, velu1::Edit91, velu1::Edit92, velu1::Edit93});
    Przywroc({velu1::Edit96});
    // The cost total last: the cost items have rewritten it.
    Przywroc({velu1::ComboBox4, velu1::Edit100, velu1::Edit101, velu1::Edit114, velu1::Edit111, velu1::Edit102, velu1::Edit103, velu1::Edit104, velu1::Edit105,
              velu1::Edit106, velu1::Edit99, velu1::Edit112, velu1::Edit113});
    // Choosing an item from code runs nothing: the handler enables what a lumped price disabled.
    Przywroc({velu1::ComboBoxProdukcjaCiepla});
    okno_.ComboBoxProdukcjaCieplaChange();
    for (const PozycjaKosztuKotlowni& koszt : PozycjeKosztowKotlowni) Przywroc({koszt.zmienna});
    stacje_.WyczyscSiatkeStacji();
    // The handler toggles: checked first, so the mode ends off with every input enabled.
    okno_.Tylkooptymalizacja1->SetChecked(true);
    okno_.Tylkooptymalizacja1Click();
    Przywroc({velu1::Edit138, velu1::Edit139, velu1::Edit140, velu1::Edit141, velu1::Edit142, velu1::Edit143,
              velu1::Edit144, velu1::Edit145});
    Przywroc({velu1::Edit162, velu1::Edit163, velu1::Edit164, velu1::Edit165, velu1::Edit148, velu1::Edit149, velu1::Edit150, velu1::Edit151, velu1::Edit152,
              velu1::Edit153, velu1::Edit166, velu1::Edit167, velu1::Edit154, velu1::Edit155, velu1::Edit168, velu1::Edit169, velu1::Edit156, velu1::Edit157,
              velu1::Edit170, velu1::Edit171, velu1::Edit172, velu1::Edit158, velu1::Edit159, velu1::Edit160, velu1::Edit161});
    // The handler acts only from the detailed method: whatever it was, the simplified one follows.
    okno_.Dokladna->SetChecked(true);
    okno_.UproszczonaClick();
    Przywroc({velu1::Edit277, velu1::Edit294, velu1::Edit278});
    PrzywrocOkno(*Form15, TForm15::Tabela(), {velu15::EditCr, velu15::EditCm, velu15::EditCw});
    Przywroc({velu1::Edit279, velu1::Edit280, velu1::Edit281, velu1::Edit282, velu1::Edit283, velu1::Edit284,
              velu1::Edit285, velu1::Edit286, velu1::Edit287, velu1::Edit288, velu1::Edit289, velu1::Edit290,
              velu1::Edit291, velu1::Edit292, velu1::Edit293});

    Przywroc({velu1::Edit108, velu1::Edit109, velu1::Edit110, velu1::Edit84, velu1::Edit88, velu1::Edit94, velu1::Edit95, velu1::Edit98, velu1::Edit115, velu1::Edit116,
              velu1::Edit97, velu1::SG2, velu1::Label76, velu1::Label78});
    Przywroc({velu1::SG3, velu1::SG4, velu1::Edit85, velu1::LabelRoczneKoszty, velu1::LabelMiesieczneKoszty});

    Form5->SPBT1Click();
    // The result pages: variant grids, chosen rows and header labels, and the titles a run gave
    // the pages and their frames. Which pages show stays: the tab is hidden.
    static const std::vector<NazwaPola> stronyWynikow = Nazwane(
        TabelaZakladkiOptymalizacji(), {KlasaKontrolki::Siatka, KlasaKontrolki::Etykieta, KlasaKontrolki::Strona, KlasaKontrolki::Ramka});
    Przywroc(stronyWynikow);
    // A new project has no header values: the form's "0,00" would be saved as if computed.
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji())
        for (const NazwaEtykiety& wartosc : s.wyniki.wartosci) Kontrolka(okno_, wartosc)->SetCaption("");
    Form5->Wyczysc();
    // The volumes too: the previous project's must not be saved into the next one.
    PrzywrocOkno(*Form15, TForm15::Tabela(),
                 {velu15::Edit73, velu15::Edit74, velu15::Edit75, velu15::Edit76, velu15::Edit77, velu15::Edit78,
                  velu15::Edit79, velu15::Edit80, velu15::Edit86, velu15::Edit87, velu15::Edit81, velu15::Edit82});
    static const std::vector<NazwaPola> porownanieE = Wyniki(TabelaPorownaniaE());
    static const std::vector<NazwaPola> porownanieQ = Wyniki(TabelaPorownaniaQ());
    Przywroc(porownanieE);
    Przywroc(porownanieQ);
    // The assessment's labels as the form shows them, the verdicts hidden: Label673 "Ewz" marks a
    // project without an assessment.
    static const std::vector<NazwaPola> ocena = Wyniki(TabelaOcenyEnergetycznej());
    Przywroc(ocena);

    for (TTabSheet* wyniki : {okno_.TabSheet2, okno_.TabSheet3, okno_.TabSheet4, okno_.TabSheet19}) wyniki->SetTabVisible(false);
    okno_.SetCaption(nazwaProgramu);
    okno_.StatusBar1->SetSimpleText("");
}

} // namespace orvik
