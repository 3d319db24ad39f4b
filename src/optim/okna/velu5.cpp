#include "optim/okna/velu5.h"

#include "calc/DaneObliczen.h"
#include "calc/NazwyOknaGlownego.h"
#include "optim/okna/ZakladkiPrzegrod.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"
#include "platform/services/ShowHelp.h"

namespace orvik {

TForm5* Form5 = nullptr;

using namespace velu5;

namespace {

constexpr int WysokoscSPBT = 369;
constexpr int WysokoscNPV = 459;

// Every control of a page but its tick and U label, groups with all they hold.
void UstawDostepnosc(TWinControl& kontener, bool dostepne, const TControl* pomin1, const TControl* pomin2)
{
    for (int i = 0; i < kontener.ControlCount(); ++i) {
        TControl* c = kontener.Controls(i);
        if (c == pomin1 || c == pomin2) continue;
        c->SetEnabled(dostepne);
        if (TWinControl* w = c->AsWinControl()) UstawDostepnosc(*w, dostepne, nullptr, nullptr);
    }
}

} // namespace

TForm5::TForm5() : TForm("Form5")
{
    SetCaption("ORVIK - wybór przegród do optymalizacji");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(730, WysokoscSPBT);
    UtworzMenu();
    ZbudujFormularz(*this, *this, Tabela());
    StatusBar1 = new TStatusBar(this, "StatusBar1");
    StatusBar1->SetAlign(alBottom);
    StatusBar1->SetAutoHint(true);
    for (auto strony : {PageControl2, PageControl3, PageControl4, PageControl5, PageControl6})
        Kontrolka(*this, strony)->SetTabPosition(tpBottom);
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) PoleOptymalizacjiClick(slot);
    PodlaczZdarzenia();

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
}

void TForm5::UtworzMenu()
{
    MainMenu1 = new TMainMenu(this, "MainMenu1");
    auto polecenie = [](TMenuItem* pozycja, std::function<void()> akcja) {
        pozycja->OnClick = std::move(akcja);
        return pozycja;
    };
    Wyb = new TMenuItem(MainMenu1, velu5::Wyb, "Wybór metody optymalizacji");
    SPBT1 = polecenie(new TMenuItem(Wyb, velu5::SPBT1, "w oparciu o wskaźnik SPBT"), [this] { SPBT1Click(); });
    NPV1 = polecenie(new TMenuItem(Wyb, velu5::NPV1, "w oparciu o wskaźnik NPV"), [this] { NPV1Click(); });
    for (TMenuItem* pozycja : {SPBT1, NPV1}) {
        pozycja->SetRadioItem(true);
        pozycja->SetGroupIndex(1);
    }
    SPBT1->SetChecked(true);
    Pomoc1 = new TMenuItem(MainMenu1, velu5::Pomoc1, "Pomoc");
    Pomoc2 = polecenie(new TMenuItem(Pomoc1, velu5::Pomoc2, "Pomoc"), [this] { Pomoc2Click(); });
    new TMenuItem(Pomoc1, "", "-");
    OProgramie1 = polecenie(new TMenuItem(Pomoc1, velu5::OProgramie1, "O Programie"), [this] { OProgramie1Click(); });
    new TMenuItem(MainMenu1, "", "");
    KALKULATOR1 = polecenie(new TMenuItem(MainMenu1, velu5::KALKULATOR1, "KALKULATOR"), [this] { KALKULATOR1Click(); });
    new TMenuItem(MainMenu1, "", "");
    PRZEPROWADOPTYMALIZACJ1 = polecenie(new TMenuItem(MainMenu1, velu5::PRZEPROWADOPTYMALIZACJ1, "PRZEPROWADŹ OPTYMALIZACJĘ"),
                                        [this] { PRZEPROWADOPTYMALIZACJ1Click(); });
    PRZEPROWADOPTYMALIZACJ1->SetDefault(true);
}

void TForm5::PodlaczZdarzenia()
{
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
        const TPrzegrodaDoOptymalizacji* s = &slot;
        PoleWyboru(slot.poleWyboru)->OnClick = [this, s] { PoleOptymalizacjiClick(*s); };
        Kontrolka(*this, slot.przyciskStandardowy)->OnClick = [this, s] {
            if (s->jestOknem()) {
                const KontrolkiOkna& o = s->okno;
                WstawParametryOkna(*Pole(o.a0), *Pole(o.l0), *Siatka(o.siatkaU), *Siatka(o.siatkaA), *Siatka(o.cennik),
                                   *Pole(o.tw), *Pole(o.tz));
            } else {
                WstawParametryStandardowe(*s);
            }
        };
        if (slot.jestOknem()) continue;
        const KontrolkiPrzegrody& p = slot.przegroda;
        TComboBox* material = Lista(p.material);
        TEdit* lambda = Pole(p.lambda);
        material->OnChange = [this, material, lambda] {
            if (material->ItemIndex() != -1) WstawWspolczynnikMaterialu(*lambda, *material);
        };
        Kontrolka(*this, p.usunMaterial)->OnClick = [this, material, lambda] { UsunMaterial(*material, *lambda); };
        Kontrolka(*this, p.dodajMaterial)->OnClick = [this, s] { DodajMaterial(*s); };
        // The VAT note shows while the price grid has the focus.
        TStringGrid* cennik = Siatka(p.cennik);
        TControl* panel = Kontrolka(*this, p.panelVAT);
        cennik->OnEnter = [panel] { panel->SetVisible(true); };
        cennik->OnExit = [panel] { panel->SetVisible(false); };
    }
}

void TForm5::FormCreate()
{
    sciezkaKataloguMaterialow = PlikProgramu("MatDoc.dta");
    ImportujMaterialy();
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
        if (!slot.jestOknem()) Pole(slot.przegroda.lambda)->SetReadOnly(true);
}

std::string TForm5::TekstOknaGlownego(NazwaPola kontrolka) const
{
    return oknoGlowne_.pola ? oknoGlowne_.pola->tekst(kontrolka) : std::string();
}

void TForm5::FormActivate()
{
    // Everything hidden first: each kind tab is made active while its pages are hidden.
    TPageControl* rodzaje = Kontrolka(*this, PageControl1);
    for (int k = 0; k < rodzaje->PageCount(); ++k) {
        TTabSheet* rodzaj = rodzaje->Pages(k);
        rodzaje->SetActivePage(rodzaj);
        for (int i = 0; i < rodzaj->ControlCount(); ++i)
            if (auto* strony = dynamic_cast<TPageControl*>(rodzaj->Controls(i)))
                for (int j = 0; j < strony->PageCount(); ++j) strony->Pages(j)->SetTabVisible(false);
        rodzaj->SetTabVisible(false);
    }
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
        if (!slot.opis) continue; // the floor and the passage ceiling keep their captions
        std::string podpis = TekstOknaGlownego(*slot.opis);
        if (slot.orientacja) podpis = TekstOknaGlownego(*slot.orientacja) + " - " + podpis;
        Strona(slot.zakladka)->SetCaption(podpis);
    }
    PokazZakladkiPrzegrod();
    WczytajListeMaterialow();
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
        Kontrolka(*this, slot.etykietaU)->SetCaption("U  = " + TekstOknaGlownego(slot.poleU) + " W/(m^2*K)");
}

void TForm5::PokazZakladkiPrzegrod()
{
    const bool tylkoOptymalizacja = oknoGlowne_.pola && oknoGlowne_.pola->zaznaczony(velu1::Tylkooptymalizacja1);
    const WidocznoscZakladek w = ZakladkiDoPokazania(daneObliczen, tylkoOptymalizacja);
    TPageControl* rodzaje = Kontrolka(*this, PageControl1);
    for (std::size_t k = 0; k < w.rodzaje.size(); ++k)
        if (w.rodzaje[k]) rodzaje->Pages(static_cast<int>(k))->SetTabVisible(true);
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
        if (w.strony[static_cast<std::size_t>(slot.numer - 1)]) Strona(slot.zakladka)->SetTabVisible(true);
}

void TForm5::PoleOptymalizacjiClick(const TPrzegrodaDoOptymalizacji& slot)
{
    TCheckBox* pole = PoleWyboru(slot.poleWyboru);
    UstawDostepnosc(*pole->Parent(), pole->Checked(), pole, Kontrolka(*this, slot.etykietaU));
}

void TForm5::SPBT1Click()
{
    if (NPV1->Checked()) UstawKryterium(false);
}

void TForm5::NPV1Click()
{
    if (SPBT1->Checked()) UstawKryterium(true);
}

void TForm5::UstawKryterium(bool npv)
{
    SPBT1->SetChecked(!npv);
    NPV1->SetChecked(npv);
    UstawGrupyKryterium(!npv, npv);
    // The economic parameters show below the pages under NPV.
    Kontrolka(*this, GroupBox16)->SetVisible(npv);
    SetClientHeight(npv ? WysokoscNPV : WysokoscSPBT);
}

void TForm5::UstawGrupyKryterium(bool grupySPBT, bool grupyNPV)
{
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
        if (slot.jestOknem()) continue;
        Kontrolka(*this, slot.przegroda.grupaSPBT)->SetVisible(grupySPBT);
        Kontrolka(*this, slot.przegroda.grupaNPV)->SetVisible(grupyNPV);
    }
}

void TForm5::Wyczysc()
{
    // Ticks first: unticking disables a page before its fields are emptied.
    for (KlasaKontrolki klasa : {KlasaKontrolki::PoleWyboru, KlasaKontrolki::Siatka, KlasaKontrolki::Lista,
                                 KlasaKontrolki::Edycja})
        for (const OpisKontrolki& k : Tabela())
            if (k.nazwa.Klasa() == klasa && !k.nazwa.Pusta()) PrzywrocPoczatek(*this, k);
}

void TForm5::PRZEPROWADOPTYMALIZACJ1Click()
{
    if (SPBT1->Checked()) {
        if (!SprawdzParametrySPBT()) return;
        ZbierzParametrySPBT();
    } else {
        if (!SprawdzParametryNPV()) return;
        ZbierzParametryNPV();
    }
    if (oknoGlowne_.pokazZakladkeWynikow) oknoGlowne_.pokazZakladkeWynikow(true);
    bool zaznaczona = false;
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
        zaznaczona = zaznaczona || PoleWyboru(slot.poleWyboru)->Checked();
    if (!zaznaczona) {
        if (oknoGlowne_.pokazZakladkeWynikow) oknoGlowne_.pokazZakladkeWynikow(false);
        ShowMessage(" - Optymalizacja", "Nie wybrano przegród do optymalizacji!", MsgIcon::Information);
    }
    SetModalResult(mrOk);
}

void TForm5::Pomoc2Click() { ShowHelp(300); }

void TForm5::OProgramie1Click()
{
    if (oknoGlowne_.oProgramie) oknoGlowne_.oProgramie();
}

void TForm5::KALKULATOR1Click()
{
    if (oknoGlowne_.kalkulator) oknoGlowne_.kalkulator();
}

} // namespace orvik
