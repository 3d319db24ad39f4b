#include "auxiliary/okna/velu10.h"

#include "auxiliary/dane/ProjektV.h"
#include "auxiliary/okna/SiatkaTabeli.h"
#include "auxiliary/okna/velu6.h"
#include "calc/NazwyOknaGlownego.h"
#include "platform/base/Numbers.h"
#include "platform/services/ShowHelp.h"

namespace orvik {

TForm10* Form10 = nullptr;
std::array<std::string, 3> schowekOkna;

using namespace velu10;

namespace {

using K = KlasaKontrolki;

enum : int { pStrony, sPomieszczenia, sOkna, sWyniki, sPodsumowanie, gPomieszczenie, gWspolne, pA0, pDp };

// A table's shape on its page: its columns under their heading panels, the rows it never goes below
// and its width while all rows fit; with more rows it widens by a scroll bar.
struct OpisTabeli {
    const TabelaAnalizy& tabela;
    int strona;
    int wiersze;
    int szerokosc;
};

constexpr int PasekPrzewijania = 17;
constexpr int WysokoscNaglowka = 34;

const std::vector<OpisTabeli>& Tabele()
{
    static const std::vector<OpisTabeli> tabele = {
        {TabeleAnalizy()[0], sPomieszczenia, 6, 545},
        {TabeleAnalizy()[1], sOkna, 17, 697},
        {TabeleAnalizy()[2], sWyniki, 17, 748},
        {TabeleAnalizy()[3], sPodsumowanie, 15, 558},
    };
    return tabele;
}

const OpisTabeli& OpisSiatki(const TStringGrid& siatka)
{
    for (const OpisTabeli& t : Tabele())
        if (ZnajdzKontrolke(*siatka.Owner(), t.tabela.siatka) == &siatka) return t;
    throw std::logic_error(siatka.Name() + " is no table of the analysis");
}

// Where each table stands on its page: its headings at `gora`, the grid under them.
struct Polozenie {
    int lewa, gora, wysokosc;
};
const Polozenie PolozenieTabel[] = {{8, 150, 220}, {8, 8, 412}, {8, 8, 412}, {8, 8, 364}};

void DodajTabele(TabelaFormy& tabela, const OpisTabeli& t, const Polozenie& p, unsigned cechy)
{
    int lewa = p.lewa;
    for (const KolumnaAnalizy& k : t.tabela.kolumny) {
        tabela.push_back({.nazwa = {K::Panel}, .rodzic = t.strona, .podpis = k.naglowek,
                          .obszar = {lewa, p.gora, k.szerokosc, WysokoscNaglowka}});
        lewa += k.szerokosc;
    }
    tabela.push_back({.nazwa = t.tabela.siatka, .rodzic = t.strona,
                      .obszar = {p.lewa, p.gora + WysokoscNaglowka, t.szerokosc, p.wysokosc}, .cechy = cechy,
                      .siatka = {.kolumny = static_cast<int>(t.tabela.kolumny.size()), .wiersze = t.wiersze}});
}

TabelaFormy ZbudujTabele()
{
    TabelaFormy t = {
        {.nazwa = PageControl1, .id = pStrony, .cechy = WypelniaRodzica},
        {.nazwa = TabSheet1, .id = sPomieszczenia, .rodzic = pStrony, .podpis = "Pomieszczenia"},
        {.nazwa = TabSheet2, .id = sOkna, .rodzic = pStrony, .podpis = "Okna/drzwi"},
        {.nazwa = TabSheet3, .id = sWyniki, .rodzic = pStrony, .podpis = "Wyniki obliczeń"},
        {.nazwa = TabSheet4, .id = sPodsumowanie, .rodzic = pStrony, .podpis = "Podsumowanie wyników"},

        {.nazwa = GroupBox1, .id = gPomieszczenie, .rodzic = sPomieszczenia, .podpis = "Pomieszczenie",
         .obszar = {8, 8, 390, 126}, .kolumny = {8, 140, 250, 340}},
        {.nazwa = Edit1, .rodzic = gPomieszczenie, .podpis = "Nazwa pomieszczenia:", .wiersz = 0, .kolumna = 1,
         .rozpietosc = 2, .szerokosc = 236, .maksDlugosc = 40},
        {.nazwa = Edit2, .rodzic = gPomieszczenie, .podpis = "Powierzchnia:", .wiersz = 1, .kolumna = 1,
         .jednostka = "m²"},
        {.nazwa = Edit3, .rodzic = gPomieszczenie, .podpis = "Wysokość:", .wiersz = 2, .kolumna = 1, .jednostka = "m"},
        {.nazwa = Edit4, .rodzic = gPomieszczenie, .podpis = "Ilość okien/drzwi:", .wiersz = 3, .kolumna = 1},
        {.nazwa = BitBtn1, .rodzic = sPomieszczenia, .podpis = "Dodaj pomieszczenie", .obszar = {410, 14, 180, 30}},
        {.nazwa = GroupBox2, .id = gWspolne, .rodzic = sPomieszczenia,
         .podpis = "Dane do obliczeń - wspólne ", .obszar = {410, 56, 370, 78}, .kolumny = {8, 230, 300}},
        {.nazwa = Edit5, .rodzic = gWspolne, .podpis = "Współczynnik przepływu (a0):", .wiersz = 0, .kolumna = 1},
        {.nazwa = Edit6, .rodzic = gWspolne, .podpis = "Różnica ciśnień (ΔP):", .wiersz = 1, .kolumna = 1,
         .jednostka = "daPa"},
        {.nazwa = BitBtn4, .rodzic = sPomieszczenia, .podpis = "▲", .obszar = {560, 184, 30, 30},
         .podpowiedz = "Przesuń pomieszczenie w górę"},
        {.nazwa = BitBtn5, .rodzic = sPomieszczenia, .podpis = "▼", .obszar = {560, 220, 30, 30},
         .podpowiedz = "Przesuń pomieszczenie w dół"},
        {.nazwa = BitBtn6, .rodzic = sPomieszczenia, .podpis = "Usuń pomieszczenie", .obszar = {600, 184, 180, 30}},
        {.nazwa = BitBtn2, .rodzic = sPomieszczenia, .podpis = "Przygotuj tabelę danych", .obszar = {600, 374, 180, 30}},
        {.nazwa = Panel95, .id = pA0, .rodzic = sPomieszczenia, .obszar = {600, 220, 180, 110}, .kolumny = {6, 140},
         .cechy = Ukryta, .kolor = clInfoBk},
        {.nazwa = {K::Etykieta}, .rodzic = pA0, .podpis = "okno", .wiersz = 0, .kolumna = 0},
        {.nazwa = {K::Etykieta}, .rodzic = pA0, .podpis = "a0", .wiersz = 0, .kolumna = 1},
        {.nazwa = {K::Etykieta}, .rodzic = pA0, .podpis = "stare, w złym stanie technicznym", .wiersz = 1,
         .kolumna = 0, .szerokosc = 130},
        {.nazwa = {K::Etykieta}, .rodzic = pA0, .podpis = "4", .wiersz = 1, .kolumna = 1},
        {.nazwa = {K::Etykieta}, .rodzic = pA0, .podpis = "stare, w dobrym stanie technicznym", .wiersz = 2,
         .kolumna = 0, .szerokosc = 130},
        {.nazwa = {K::Etykieta}, .rodzic = pA0, .podpis = "2-3", .wiersz = 2, .kolumna = 1},
        {.nazwa = {K::Etykieta}, .rodzic = pA0, .podpis = "nowe", .wiersz = 3, .kolumna = 0},
        {.nazwa = {K::Etykieta}, .rodzic = pA0, .podpis = "0,3", .wiersz = 3, .kolumna = 1},
        {.nazwa = Panel27, .id = pDp, .rodzic = sPomieszczenia, .obszar = {600, 220, 180, 110}, .cechy = Ukryta,
         .kolor = clInfoBk},
        {.nazwa = {K::Etykieta}, .rodzic = pDp,
         .podpis = "dla domów jednorodzinnych można przyjąć 0,5 - 1 daPa, a dla budynków wysokich nie więcej jak "
                   "2 - 3 daPa; zalecana wartość wynosi 1 daPa",
         .obszar = {6, 6, 168, 98}, .cechy = Zawijana},

        {.nazwa = BitBtn7, .rodzic = sOkna, .podpis = "Dodaj okno/drzwi", .obszar = {8, 462, 160, 30}},
        {.nazwa = BitBtn8, .rodzic = sOkna, .podpis = "Usuń okno/drzwi", .obszar = {176, 462, 160, 30}},
        {.nazwa = BitBtn10, .rodzic = sOkna, .podpis = "&Kopiuj okno", .obszar = {344, 462, 120, 30}},
        {.nazwa = BitBtn11, .rodzic = sOkna, .podpis = "&Wklej okno", .obszar = {472, 462, 120, 30}},
        {.nazwa = BitBtn3, .rodzic = sOkna, .podpis = "Oblicz", .obszar = {600, 462, 120, 30}, .cechy = Pogrubiona},

        {.nazwa = Label51, .rodzic = sPodsumowanie, .obszar = {8, 414, 760, 0}, .cechy = Pogrubiona,
         .kolorCzcionki = clBlue},
        {.nazwa = BitBtn9, .rodzic = sPodsumowanie, .podpis = "&PRZEŚLIJ V", .obszar = {600, 446, 160, 30},
         .cechy = Pogrubiona},
    };
    const unsigned cechy[] = {Edytowalna, Edytowalna, 0, 0};
    for (std::size_t i = 0; i < Tabele().size(); ++i) DodajTabele(t, Tabele()[i], PolozenieTabel[i], cechy[i]);
    return t;
}

} // namespace

const TabelaFormy& TForm10::Tabela()
{
    static const TabelaFormy tabela = ZbudujTabele();
    return tabela;
}

TForm10::TForm10(std::unique_ptr<PolaOkna> oknoGlowne, std::unique_ptr<PolaOkna> wentylacjaPo)
    : TForm("Form10"),
      SaveDialog1{"ORVIK - zapisz projekt do pliku", "ORVIK V (*.okv)|*.okv", "okv", "", ""},
      OpenDialog1{"ORVIK - otwórz projekt z pliku", "ORVIK V (*.okv)|*.okv", "okv", "", ""},
      oknoGlowne_(std::move(oknoGlowne)),
      wentylacjaPo_(std::move(wentylacjaPo))
{
    SetCaption("ORVIK - analiza wymiany powietrza w budynku - wentylacja grawitacyjna");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(800, 590);
    // Its own dialogs and message boxes must not reset what they were opened to change.
    SetActivateOnReturn(false);
    UtworzMenu();
    StatusBar1 = new TStatusBar(this, "StatusBar1");
    StatusBar1->SetAlign(alBottom);
    StatusBar1->SetAutoHint(true);
    ZbudujFormularz(*this, *this, Tabela());
    for (const OpisTabeli& t : Tabele()) {
        TStringGrid& siatka = *Kontrolka(*this, t.tabela.siatka);
        const std::vector<KolumnaAnalizy>& kolumny = t.tabela.kolumny;
        for (std::size_t k = 0; k < kolumny.size(); ++k) siatka.SetColWidths(static_cast<int>(k), kolumny[k].szerokosc);
    }

    const std::pair<NazwaKontrolki<K::Przycisk>, void (TForm10::*)()> przyciski[] = {
        {BitBtn1, &TForm10::BitBtn1Click}, {BitBtn4, &TForm10::BitBtn4Click},   {BitBtn5, &TForm10::BitBtn5Click},
        {BitBtn6, &TForm10::BitBtn6Click}, {BitBtn2, &TForm10::BitBtn2Click},   {BitBtn7, &TForm10::BitBtn7Click},
        {BitBtn8, &TForm10::BitBtn8Click}, {BitBtn10, &TForm10::BitBtn10Click}, {BitBtn11, &TForm10::BitBtn11Click},
        {BitBtn3, &TForm10::BitBtn3Click}, {BitBtn9, &TForm10::BitBtn9Click},
    };
    for (const auto& [nazwa, obsluga] : przyciski) Kontrolka(*this, nazwa)->OnClick = [this, obsluga] { (this->*obsluga)(); };
    Kontrolka(*this, Edit5)->OnEnter = [this] { Kontrolka(*this, Panel95)->SetVisible(true); };
    Kontrolka(*this, Edit5)->OnExit = [this] { Kontrolka(*this, Panel95)->SetVisible(false); };
    Kontrolka(*this, Edit6)->OnEnter = [this] { Kontrolka(*this, Panel27)->SetVisible(true); };
    Kontrolka(*this, Edit6)->OnExit = [this] { Kontrolka(*this, Panel27)->SetVisible(false); };
    OnActivate = [this] { FormActivate(); };
}

void TForm10::UtworzMenu()
{
    auto* MainMenu1 = new TMainMenu(this, "MainMenu1");
    auto polecenie = [this](TMenuItem* item, void (TForm10::*obsluga)()) {
        item->OnClick = [this, obsluga] { (this->*obsluga)(); };
        return item;
    };
    Projekty1 = new TMenuItem(MainMenu1, velu10::Projekty1, "Projekty");
    Nowy1 = polecenie(new TMenuItem(Projekty1, velu10::Nowy1, "Nowy"), &TForm10::Nowy1Click);
    Otwrz1 = polecenie(new TMenuItem(Projekty1, velu10::Otwrz1, "Otwórz"), &TForm10::WczytajProjektV);
    Zapisz1 = new TMenuItem(Projekty1, velu10::Zapisz1, "Zapisz");
    Zapisz1->OnClick = [this] { ZapiszProjektV(); };
    Koniec1 = polecenie(new TMenuItem(Projekty1, velu10::Koniec1, "Koniec"), &TForm10::Koniec1Click);
    Wydruki1 = new TMenuItem(MainMenu1, velu10::Wydruki1, "Wydruki");
    Ustawienia1 = new TMenuItem(Wydruki1, velu10::Ustawienia1, "Ustawienia");
    Ustawienia1->OnClick = [] { Services::printerSetup().setup(); };
    Wydruki2 = polecenie(new TMenuItem(Wydruki1, velu10::Wydruki2, "Drukuj"), &TForm10::Wydruki2Click);
    Pomoc1 = new TMenuItem(MainMenu1, velu10::Pomoc1, "Pomoc");
    Pomoc2 = polecenie(new TMenuItem(Pomoc1, velu10::Pomoc2, "Pomoc"), &TForm10::Pomoc2Click);
    Oprogramie1 = new TMenuItem(Pomoc1, velu10::Oprogramie1, "O programie");
    Oprogramie1->OnClick = [] { Form6->ShowModal(); };
}

void TForm10::FormActivate()
{
    WyczyscAnalize();
    Kontrolka(*this, BitBtn9)->SetVisible(celPrzeslania != CelPrzeslania::Nigdzie);
}

void TForm10::WyczyscAnalize()
{
    liczbaPomieszczen = 0;
    nowaTabelaDanych = true;
    Kontrolka(*this, PageControl1)->SetActivePage(Kontrolka(*this, TabSheet1));
    for (auto strona : {TabSheet2, TabSheet3, TabSheet4}) Kontrolka(*this, strona)->SetTabVisible(false);
    for (auto pole : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) Kontrolka(*this, pole)->SetText("");
    for (const OpisTabeli& t : Tabele()) WyczyscTabele(*Kontrolka(*this, t.tabela.siatka));
    Kontrolka(*this, Label51)->SetCaption("");
}

void TForm10::UstawWiersze(TStringGrid& siatka, int wiersze)
{
    const OpisTabeli& t = OpisSiatki(siatka);
    siatka.SetRowCount(wiersze);
    siatka.SetWidth(wiersze <= t.wiersze ? t.szerokosc : t.szerokosc + PasekPrzewijania);
}

void TForm10::WyczyscTabele(TStringGrid& siatka)
{
    const OpisTabeli& t = OpisSiatki(siatka);
    for (int w = 0; w < siatka.RowCount(); ++w)
        for (int k = 0; k < siatka.ColCount(); ++k) siatka.SetCells(k, w, "");
    UstawWiersze(siatka, t.wiersze);
}

void TForm10::Koniec1Click() { Close(); }

void TForm10::Pomoc2Click() { ShowHelp(200); }

// The printout lives with the reports, which build on this window; it is reached by its name.
void TForm10::Wydruki2Click()
{
    if (!Kontrolka(*this, TabSheet4)->TabVisible()) {
        ShowMessage(" - Błąd", "Brak wyników do wydruku - najpierw wykonaj obliczenia przyciskiem \"Oblicz\".",
                    MsgIcon::Warning);
        return;
    }
    // Results never print beside entries they were not computed from: changed entries are computed
    // again first, as "Oblicz" does, and print only when that succeeds.
    if (!WynikiAktualne()) {
        TPageControl& strony = *Kontrolka(*this, PageControl1);
        TTabSheet* strona = strony.ActivePage();
        BitBtn3Click();
        if (!Kontrolka(*this, TabSheet4)->TabVisible()) return;
        strony.SetActivePage(strona);
    }
    if (TForm* wydruk = Application->FindForm("WydrukV")) wydruk->ShowModal();
}

void TForm10::Nowy1Click()
{
    switch (ShowMessage(" - Zapis projektu", "Czy chcesz zapisać projekt do pliku?", MsgIcon::Question,
                        MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        // A cancelled or failed save keeps the analysis: it is not in any file yet.
        if (!ZapiszProjektV()) return;
        break;
    case MsgResult::No: break;
    default: return;
    }
    WyczyscAnalize();
}

void TForm10::BitBtn9Click()
{
    PolaOkna* cel = celPrzeslania == CelPrzeslania::OknoGlowne     ? oknoGlowne_.get()
                   : celPrzeslania == CelPrzeslania::WentylacjaPo ? wentylacjaPo_.get()
                                                                  : nullptr;
    if (cel == nullptr) return;
    // Only a stream computed from the data on screen is sent.
    if (!Kontrolka(*this, TabSheet4)->TabVisible()) {
        ShowMessage(" - Błąd", "Brak wyniku do przesłania - najpierw wykonaj obliczenia przyciskiem \"Oblicz\".",
                    MsgIcon::Warning);
        return;
    }
    cel->przyjmij({{velu1::Edit73, "0"},
                   {velu1::Edit75, "0"},
                   {velu1::Edit77, "0"},
                   {velu1::Edit79, "0"},
                   {velu1::Edit86, "1"},
                   {velu1::Edit87, FormatFloat("0.0", wymianaLaczna)}});
}

TProjektV TForm10::Projekt() const
{
    TProjektV p;
    p.nowaTabelaDanych = nowaTabelaDanych;
    p.liczbaPomieszczen = liczbaPomieszczen;
    p.zakladkaDanych = Kontrolka(*this, TabSheet2)->TabVisible();
    p.zakladkaWynikow = Kontrolka(*this, TabSheet3)->TabVisible();
    p.zakladkaPodsumowania = Kontrolka(*this, TabSheet4)->TabVisible();
    const NazwaKontrolki<K::Edycja> pola[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
    for (std::size_t i = 0; i < p.pola.size(); ++i) p.pola[i] = Kontrolka(*this, pola[i])->Text();
    p.pomieszczenia = TabelaSiatki(*Kontrolka(*this, StringGrid1));
    p.dane = TabelaSiatki(*Kontrolka(*this, StringGrid2));
    p.wyniki = TabelaSiatki(*Kontrolka(*this, StringGrid3));
    p.zdanie = Kontrolka(*this, Label51)->Caption();
    p.podsumowanie = TabelaSiatki(*Kontrolka(*this, StringGrid4));
    return p;
}

void TForm10::PokazProjekt(const TProjektV& p)
{
    nowaTabelaDanych = p.nowaTabelaDanych;
    liczbaPomieszczen = p.liczbaPomieszczen;
    Kontrolka(*this, TabSheet2)->SetTabVisible(p.zakladkaDanych);
    Kontrolka(*this, TabSheet3)->SetTabVisible(p.zakladkaWynikow);
    Kontrolka(*this, TabSheet4)->SetTabVisible(p.zakladkaPodsumowania);
    const NazwaKontrolki<K::Edycja> pola[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
    for (std::size_t i = 0; i < p.pola.size(); ++i) Kontrolka(*this, pola[i])->SetText(p.pola[i]);
    const std::pair<NazwaKontrolki<K::Siatka>, const TTabela*> tabele[] = {
        {StringGrid1, &p.pomieszczenia}, {StringGrid2, &p.dane}, {StringGrid3, &p.wyniki}, {StringGrid4, &p.podsumowanie}};
    for (const auto& [nazwa, tabela] : tabele) {
        TStringGrid& siatka = *Kontrolka(*this, nazwa);
        WyczyscTabele(siatka);
        UstawWiersze(siatka, tabela->RowCount());
        PokazTabele(*tabela, siatka);
    }
    Kontrolka(*this, Label51)->SetCaption(p.zdanie);
    daneWynikow_.reset();
}

bool TForm10::ZapiszProjektV()
{
    const auto plik = Services::files().saveFile(SaveDialog1);
    if (!plik || !orvik::ZapiszProjektV(*plik, Projekt())) return false;
    StatusBar1->SetSimpleText(*plik);
    return true;
}

void TForm10::WczytajProjektV()
{
    const auto plik = Services::files().openFile(OpenDialog1);
    if (!plik) return;
    // The whole file is read and checked before the window changes.
    const auto odczytany = orvik::WczytajProjektV(*plik);
    if (!odczytany) return;
    PokazProjekt(odczytany->projekt);
    wymianaLaczna = odczytany->wymianaLaczna;
    Kontrolka(*this, PageControl1)->SetActivePage(Kontrolka(*this, TabSheet1));
    StatusBar1->SetSimpleText(*plik);
}

} // namespace orvik
