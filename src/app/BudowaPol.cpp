#include "app/BudowaPol.h"

#include "app/PolaDanych.h"
#include "platform/ui/StosGrup.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <stdexcept>

namespace orvik {

namespace {

constexpr int GoraGrupy = 20;       // room for the group's caption
constexpr int WysokoscWiersza = 24;
constexpr int DolGrupy = 6;
constexpr int Odstep = 4;
constexpr int SzerokoscGrupyObliczen = 684;
constexpr int SzerokoscGrupyFormalnej = 345;
constexpr int WysokoscPola = 21;
constexpr int SzerokoscKolumnyMiesiaca = 46;

int WysokoscWierszy(const OpisGrupy& g) { return GoraGrupy + g.wiersze * WysokoscWiersza + DolGrupy; }

TWinControl* UtworzGrupe(const OpisGrupy& g, TWinControl* rodzic)
{
    switch (g.rodzaj) {
    case RodzajGrupy::Ramka: {
        auto* ramka = new TGroupBox(rodzic, g.nazwa);
        ramka->SetCaption(g.tytul);
        return ramka;
    }
    case RodzajGrupy::Opcje: {
        auto* opcje = new TRadioGroup(rodzic, g.nazwa);
        opcje->SetCaption(g.tytul);
        opcje->Items().Assign(g.elementy);
        opcje->SetColumns(static_cast<int>(g.elementy.size()));
        opcje->SetItemIndex(g.indeks);
        opcje->SetHint(g.podpowiedz);
        return opcje;
    }
    case RodzajGrupy::Panel: {
        auto* panel = new TPanel(rodzic, g.nazwa);
        panel->SetCaption(g.tytul);
        panel->SetColor(clGreen);
        panel->Font().SetColor(clWhite);
        panel->Font().SetBold(true);
        return panel;
    }
    }
    throw std::logic_error("unknown group kind");
}

// Left edge and width of a control in its group's grid.
int Lewa(const OpisGrupy& g, const OpisPolaDanych& k) { return g.kolumny.at(static_cast<std::size_t>(k.kolumna)); }

int Szerokosc(const OpisGrupy& g, const OpisPolaDanych& k)
{
    if (k.szerokosc > 0) return k.szerokosc;
    const auto koniec = static_cast<std::size_t>(k.kolumna + k.rozpietosc);
    if (koniec < g.kolumny.size()) return g.kolumny[koniec] - Lewa(g, k) - 6;
    return 80;
}

TLabel* Etykieta(TWinControl* rodzic, const std::string& nazwa, const std::string& tekst, int x, int y)
{
    auto* etykieta = new TLabel(rodzic, nazwa);
    etykieta->SetCaption(tekst);
    etykieta->SetLeft(x);
    etykieta->SetTop(y + 3);
    return etykieta;
}

TControl* UtworzKontrolke(const OpisPolaDanych& k, TWinControl* rodzic, int x, int y, int w, TControl* poprzednia)
{
    switch (k.rodzaj) {
    case RodzajPolaDanych::Etykieta: {
        TLabel* etykieta = Etykieta(rodzic, k.nazwa, k.podpis, x, y);
        if (k.szerokosc > 0) {
            etykieta->SetWidth(k.szerokosc);
            etykieta->SetWordWrap(true);
        }
        if (k.cechy & IndeksGorny) {
            // A raised small "3" right after the unit before it: m³.
            etykieta->Font().SetSize(7);
            etykieta->SetLeft(poprzednia->Left() + poprzednia->Width());
            etykieta->SetTop(y);
        }
        return etykieta;
    }
    case RodzajPolaDanych::Edycja:
    case RodzajPolaDanych::Data: {
        TEdit* pole = k.rodzaj == RodzajPolaDanych::Data ? new TMaskEdit(rodzic, k.nazwa) : new TEdit(rodzic, k.nazwa);
        if (auto* data = dynamic_cast<TMaskEdit*>(pole)) data->SetEditMask("!99/99/00;1;_");
        pole->SetBounds(x, y, w, WysokoscPola);
        pole->SetText(k.domyslny);
        pole->SetMaxLength(k.maksDlugosc);
        if (k.cechy & Wynik) {
            pole->SetReadOnly(true);
            pole->SetEnabled(false);
        }
        return pole;
    }
    case RodzajPolaDanych::Lista:
    case RodzajPolaDanych::ListaWyboru: {
        auto* lista = new TComboBox(rodzic, k.nazwa);
        lista->SetStyle(k.rodzaj == RodzajPolaDanych::Lista ? csDropDown : csDropDownList);
        lista->SetSorted((k.cechy & Sortowana) != 0);
        lista->Items().Assign(k.elementy);
        lista->SetItemIndex(k.indeks);
        lista->SetBounds(x, y, w, WysokoscPola + 1);
        return lista;
    }
    case RodzajPolaDanych::PoleWyboru: {
        auto* pole = new TCheckBox(rodzic, k.nazwa);
        pole->SetCaption(k.podpis);
        pole->SetBounds(x, y, w, WysokoscPola);
        return pole;
    }
    case RodzajPolaDanych::Przycisk: {
        auto* przycisk = new TBitBtn(rodzic, k.nazwa);
        przycisk->SetCaption(k.podpis);
        przycisk->SetBounds(x, y - 1, w, WysokoscPola + 2);
        return przycisk;
    }
    case RodzajPolaDanych::SiatkaStacji: {
        auto* siatka = new TStringGrid(rodzic, k.nazwa);
        siatka->SetColCount(12);
        siatka->SetRowCount(2);
        siatka->SetFixedCols(0);
        siatka->SetFixedRows(0);
        siatka->SetDefaultColWidth(SzerokoscKolumnyMiesiaca);
        siatka->SetDefaultRowHeight(WysokoscWiersza - 2);
        siatka->SetEditing(true);
        siatka->SetBounds(x, y, 12 * SzerokoscKolumnyMiesiaca + 3, 2 * WysokoscWiersza);
        return siatka;
    }
    }
    throw std::logic_error("unknown control kind");
}

void UtworzKontrolki(const std::vector<OpisGrupy>& grupy, const std::vector<TWinControl*>& kontenery)
{
    TControl* poprzednia = nullptr;
    for (const OpisPolaDanych& k : KontrolkiPolDanych()) {
        const OpisGrupy& g = grupy.at(k.grupa);
        TWinControl* rodzic = kontenery.at(k.grupa);
        const int x = Lewa(g, k);
        const int y = GoraGrupy + k.wiersz * WysokoscWiersza;
        const int w = Szerokosc(g, k);
        TControl* kontrolka = UtworzKontrolke(k, rodzic, x, y, w, poprzednia);
        kontrolka->SetHint(k.podpowiedz);
        const bool wlasnyPodpis = k.rodzaj == RodzajPolaDanych::Etykieta || k.rodzaj == RodzajPolaDanych::Przycisk ||
                                  k.rodzaj == RodzajPolaDanych::PoleWyboru;
        if (!wlasnyPodpis && !k.podpis.empty())
            Etykieta(rodzic, "", k.podpis, g.kolumny.at(static_cast<std::size_t>(k.kolumna - 1)), y);
        if (!k.jednostka.empty()) Etykieta(rodzic, "", k.jednostka, x + w + 4, y);
        poprzednia = kontrolka;
    }
}

void UtworzPanele(const std::vector<TWinControl*>& kontenery)
{
    constexpr int WysokoscLinii = 16;
    constexpr TColor JasnozoltyKolor = 0x80FFFF;
    for (const OpisPanelu& p : PanelePomocy()) {
        auto* panel = new TPanel(kontenery.at(p.grupa), p.nazwa);
        panel->SetCaption("");
        panel->SetColor(JasnozoltyKolor);
        int gora = 4;
        for (const auto& wiersz : p.tresc) {
            for (std::size_t c = 0; c < wiersz.size(); ++c)
                Etykieta(panel, "", wiersz[c], p.kolumny.at(c), gora - 3);
            gora += WysokoscLinii;
        }
        if (!p.przycisk.empty()) {
            auto* przycisk = new TBitBtn(panel, p.przycisk);
            przycisk->SetCaption(p.podpisPrzycisku);
            przycisk->SetBounds(6, gora + 2, p.szerokosc - 12, WysokoscPola + 2);
            przycisk->SetVisible(false);
            gora += WysokoscPola + 6;
        }
        panel->SetBounds(p.lewa, GoraGrupy + p.wiersz * WysokoscWiersza, p.szerokosc, gora + 4);
        panel->SetVisible(false);
    }
}

// The Tab key goes through the groups in their screen order and, in a group, row by row from left
// to right; a radio group is a stop of its own in its place.
void UstawKolejnoscTab(TForm& okno, const std::vector<OpisGrupy>& grupy, const std::vector<TWinControl*>& kontenery)
{
    std::vector<TWinControl*> kolejnosc;
    for (const OpisGrupy& g : grupy) {
        if (g.rodzaj == RodzajGrupy::Opcje) kolejnosc.push_back(kontenery[g.grupa]);
        std::vector<const OpisPolaDanych*> wGrupie;
        for (const OpisPolaDanych& k : KontrolkiPolDanych())
            if (k.grupa == g.grupa) wGrupie.push_back(&k);
        std::stable_sort(wGrupie.begin(), wGrupie.end(), [](const OpisPolaDanych* a, const OpisPolaDanych* b) {
            return std::pair(a->wiersz, a->kolumna) < std::pair(b->wiersz, b->kolumna);
        });
        for (const OpisPolaDanych* k : wGrupie)
            if (auto* kontrolka = dynamic_cast<TWinControl*>(okno.FindComponent(k->nazwa))) kolejnosc.push_back(kontrolka);
    }
    SetTabOrder(kolejnosc);
}

// Places the groups that lie in another group under its own rows and makes it tall enough.
void UlozPodgrupy(const std::vector<OpisGrupy>& grupy, const std::vector<TWinControl*>& kontenery)
{
    for (const OpisGrupy& nadrzedna : grupy) {
        TWinControl* ramka = kontenery[nadrzedna.grupa];
        int gora = GoraGrupy + nadrzedna.wiersze * WysokoscWiersza;
        bool zawiera = false;
        for (const OpisGrupy& g : grupy) {
            if (g.rodzic != nadrzedna.grupa) continue;
            TWinControl* podgrupa = kontenery[g.grupa];
            podgrupa->SetBounds(8, gora, ramka->Width() - 16, podgrupa->Height());
            gora += podgrupa->Height() + Odstep;
            zawiera = true;
        }
        if (zawiera) ramka->SetHeight(gora + DolGrupy);
    }
}

} // namespace

void UtworzPolaDanych(TTabSheet& formalne, TTabSheet& obliczenia)
{
    auto* stos = new TStosGrup(&obliczenia, "ScrollBox2");
    stos->SetAlign(alClient);

    const std::vector<OpisGrupy>& grupy = GrupyPolDanych();
    std::vector<TWinControl*> kontenery(grupy.size(), nullptr);
    int goraKolumny[2] = {8, 8};
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        const OpisGrupy& g = grupy[i];
        // Controls and subgroups name their group by its place in the table.
        if (static_cast<std::size_t>(g.grupa) != i) throw std::logic_error("group table out of order");
        TWinControl* strona = g.strona == 0 ? static_cast<TWinControl*>(&formalne) : stos;
        TWinControl* rodzic = g.rodzic >= 0 ? kontenery.at(g.rodzic) : strona;
        TWinControl* grupa = UtworzGrupe(g, rodzic);
        kontenery[g.grupa] = grupa;
        int wysokosc = WysokoscWierszy(g);
        if (g.rodzaj == RodzajGrupy::Panel) wysokosc = 32;
        if (g.rodzaj == RodzajGrupy::Opcje) wysokosc += 8; // the radio buttons sit lower than edits
        if (g.rodzic >= 0) {
            grupa->SetHeight(wysokosc);
        } else if (g.strona == 0) {
            int& gora = goraKolumny[g.kolumnaStrony];
            grupa->SetBounds(8 + g.kolumnaStrony * (SzerokoscGrupyFormalnej + 8), gora, SzerokoscGrupyFormalnej, wysokosc);
            gora += wysokosc + Odstep;
        } else {
            grupa->SetBounds(0, 0, SzerokoscGrupyObliczen, wysokosc);
        }
        grupa->SetVisible(!g.ukryta);
    }
    UtworzKontrolki(grupy, kontenery);
    UstawKolejnoscTab(*formalne.Form(), grupy, kontenery);
    UtworzPanele(kontenery);
    UlozPodgrupy(grupy, kontenery);
    for (const OpisGrupy& g : grupy)
        if (g.strona == 1 && g.rodzic < 0) stos->Dodaj(kontenery[g.grupa]);
}

} // namespace orvik
