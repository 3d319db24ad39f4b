// The area calculator's layout: the entry parts, the floating panels and the result tabs.
#include "auxiliary/okna/ORVIK_F.h"

#include "auxiliary/dane/ModelPowierzchni.h"

#include <utility>

namespace orvik {

using namespace orvik_f;

namespace {

using K = KlasaKontrolki;

enum : int { gDane, gSciany, gOtwory, gWyniki, sWyniki, tSciany, tOkna, tDrzwi, tOrvik, gOkna, gDrzwi, pTypy };

// A coloured heading above a list's column; its hint shows in the status bar.
OpisKontrolki Naglowek(int rodzic, std::string tekst, Obszar obszar, std::string podpowiedz = {})
{
    return {.nazwa = {K::Panel}, .rodzic = rodzic, .podpis = std::move(tekst), .obszar = obszar,
            .podpowiedz = std::move(podpowiedz), .rozmiarCzcionki = 7, .kolorCzcionki = clWhite, .kolor = clNavy};
}

OpisKontrolki Lista(NazwaKontrolki<K::Siatka> nazwa, int rodzic, Obszar obszar, int kolumny, int wiersze,
                    std::string podpowiedz = {})
{
    return {.nazwa = nazwa, .rodzic = rodzic, .obszar = obszar, .podpowiedz = std::move(podpowiedz),
            .siatka = {.kolumny = kolumny, .wiersze = wiersze, .szerokoscKolumny = 46, .wysokoscWiersza = 18}};
}

const std::string EdycjaDwuklikiem = "Edycja - kliknij dwukrotnie";

// The result grids' columns: heading and width.
using Kolumny = std::vector<std::pair<std::string, int>>;
const Kolumny KolumnyScian = {
    {"Lp.", 30}, {"Typ", 79}, {"F całkowita [m²]", 105}, {"F okien i drzwi [m²]", 105}, {"F ścian [m²]", 105}};
const Kolumny KolumnyOkien = {
    {"Lp.", 31},          {"Typ", 79},          {"F okna [m²]", 68},           {"O. ościeży okna [m]", 98},
    {"Dług. parapetu [m]", 94}, {"Ilość [szt.]", 57}, {"F okien [m²]", 68}, {"O. ościeży okien [m]", 101},
    {"Dług. parapetów [m]", 104}};
const Kolumny KolumnyDrzwi = {{"Lp.", 31},          {"Typ", 79},          {"F drzwi [m²]", 68},
                              {"O. ościeży drzwi [m]", 98}, {"Ilość [szt.]", 57}, {"F drzwi [m²]", 68},
                              {"O. ościeży drzwi [m]", 102}};
const Kolumny KolumnyOrientacji = {{"Lp.", 30}, {"Orientacja", 70}, {"F [m²]", 80}, {"U [W/m²·K]", 80}, {"TR", 60}};

std::vector<int> Szerokosci(const Kolumny& kolumny)
{
    std::vector<int> szerokosci;
    for (const auto& kolumna : kolumny) szerokosci.push_back(kolumna.second);
    return szerokosci;
}

void DodajDane(TabelaFormy& t)
{
    t.push_back({.nazwa = GroupBox1, .id = gDane, .podpis = "Dane", .obszar = {8, 4, 744, 262}});

    t.push_back({.nazwa = GroupBox2, .id = gSciany, .rodzic = gDane, .podpis = "Ściany", .obszar = {8, 16, 300, 238}});
    t.push_back(Naglowek(gSciany, "Typ", {8, 18, 80, 18}));
    t.push_back(Naglowek(gSciany, "h [m]", {90, 18, 50, 18}, "Wysokość"));
    t.push_back(Naglowek(gSciany, "b [m]", {142, 18, 50, 18}, "Szerokość"));
    t.push_back(Naglowek(gSciany, "O", {194, 18, 50, 18}, "Orientacja"));
    t.push_back({.nazwa = ComboBox1, .rodzic = gSciany, .obszar = {8, 38, 80, 22}, .maksDlugosc = 10});
    t.push_back({.nazwa = Edit2, .rodzic = gSciany, .obszar = {90, 38, 50, 21}, .podpowiedz = "Wysokość"});
    t.push_back({.nazwa = Edit3, .rodzic = gSciany, .obszar = {142, 38, 50, 21}, .podpowiedz = "Szerokość"});
    t.push_back({.nazwa = ComboBox2, .rodzic = gSciany, .obszar = {194, 38, 50, 22}, .podpowiedz = "Orientacja",
                 .elementy = {orientacje.begin(), orientacje.end()}, .indeks = 0, .cechy = ListaWyboru});
    t.push_back({.nazwa = BitBtn1, .rodzic = gSciany, .podpis = "Dodaj", .obszar = {248, 37, 46, 24},
                 .podpowiedz = "Dodaj ścianę"});
    t.push_back({.nazwa = BitBtn2, .rodzic = gSciany, .podpis = "Usuń", .obszar = {248, 66, 46, 24},
                 .podpowiedz = "Usuń ścianę"});
    t.push_back(Lista(StringGrid1, gSciany, {8, 66, 236, 164}, 4, WierszeScian, EdycjaDwuklikiem));

    t.push_back({.nazwa = GroupBox3, .id = gOtwory, .rodzic = gDane, .podpis = "Okna i drzwi",
                 .obszar = {312, 16, 424, 238}});
    const std::string typOtworu = "Okna/drzwi o takich samych wymiarach | Wszystkie okna/drzwi należące do jednego "
                                  "typu mają takie same wymiary";
    t.push_back(Naglowek(gOtwory, "Typ", {8, 18, 70, 18}, typOtworu));
    t.push_back(Naglowek(gOtwory, "h [m]", {80, 18, 44, 18}, "Wysokość"));
    t.push_back(Naglowek(gOtwory, "b [m]", {126, 18, 44, 18}, "Szerokość"));
    t.push_back(Naglowek(gOtwory, "Ilość", {172, 18, 38, 18}, "Liczba okien/drzwi"));
    t.push_back(Naglowek(gOtwory, "Drzwi", {212, 18, 38, 18}));
    t.push_back(Naglowek(gOtwory, "U", {252, 18, 44, 18}, "Współczynnk przenikania ciepła"));
    t.push_back(Naglowek(gOtwory, "TR", {298, 18, 44, 18}, "Współczynnik przepuszczalności promieniowania słonecznego"));
    t.push_back({.nazwa = Edit8, .rodzic = gOtwory, .obszar = {8, 38, 70, 21}, .podpowiedz = typOtworu,
                 .maksDlugosc = 10});
    t.push_back({.nazwa = Edit1, .rodzic = gOtwory, .obszar = {80, 38, 44, 21}, .podpowiedz = "Wysokość"});
    t.push_back({.nazwa = Edit4, .rodzic = gOtwory, .obszar = {126, 38, 44, 21}, .podpowiedz = "Szerokość"});
    t.push_back({.nazwa = Edit5, .rodzic = gOtwory, .obszar = {172, 38, 38, 21}, .podpowiedz = "Liczba okien/drzwi"});
    t.push_back({.nazwa = CheckBox1, .rodzic = gOtwory, .obszar = {224, 38, 20, 21}});
    t.push_back({.nazwa = Edit6, .rodzic = gOtwory, .obszar = {252, 38, 44, 21},
                 .podpowiedz = "Współczynnk przenikania ciepła"});
    t.push_back({.nazwa = Edit7, .rodzic = gOtwory, .obszar = {298, 38, 44, 21},
                 .podpowiedz = "Współczynnik przepuszczalności promieniowania słonecznego"});
    t.push_back({.nazwa = BitBtn3, .rodzic = gOtwory, .podpis = "Dodaj", .obszar = {348, 37, 68, 24},
                 .podpowiedz = "Dodaj otwór"});
    t.push_back({.nazwa = BitBtn4, .rodzic = gOtwory, .podpis = "Usuń", .obszar = {348, 66, 68, 24},
                 .podpowiedz = "Usuń otwór"});
    t.push_back(Lista(StringGrid2, gOtwory, {8, 66, 334, 164}, 7, WierszeOtworow, EdycjaDwuklikiem));
}

// A result table: headings over the grid's columns, the grid, and under it "RAZEM:" with each
// total under the column it sums.
struct TabelaWynikow {
    int rodzic;
    int lewa;
    int gora;
    NazwaKontrolki<K::Siatka> siatka;
    const Kolumny& kolumny;
    std::vector<std::pair<int, NazwaKontrolki<K::Etykieta>>> sumy; // column and total label
    int wysokosc = 200; // of the grid
};

void DodajTabeleWynikow(TabelaFormy& t, const TabelaWynikow& w)
{
    std::vector<int> lewe;
    int lewa = w.lewa;
    for (const auto& [tekst, szerokosc] : w.kolumny) {
        t.push_back(Naglowek(w.rodzic, tekst, {lewa, w.gora, szerokosc, 30}));
        lewe.push_back(lewa);
        lewa += szerokosc;
    }
    t.push_back(Lista(w.siatka, w.rodzic, {w.lewa, w.gora + 32, lewa - w.lewa + 18, w.wysokosc},
                      static_cast<int>(w.kolumny.size()), WierszeWynikow));
    const int goraSum = w.gora + 32 + w.wysokosc + 8;
    t.push_back({.nazwa = {K::Etykieta}, .rodzic = w.rodzic, .podpis = "RAZEM:", .obszar = {lewe.at(1) + 4, goraSum},
                 .cechy = Pogrubiona});
    for (const auto& [kolumna, suma] : w.sumy)
        t.push_back({.nazwa = suma, .rodzic = w.rodzic, .obszar = {lewe.at(static_cast<std::size_t>(kolumna)) + 4, goraSum},
                     .cechy = Pogrubiona});
}

void DodajWyniki(TabelaFormy& t)
{
    t.push_back({.nazwa = GroupBox4, .id = gWyniki, .podpis = "Wyniki", .obszar = {8, 270, 744, 334}});
    t.push_back({.nazwa = PageControl1, .id = sWyniki, .rodzic = gWyniki, .obszar = {8, 18, 728, 308}});

    t.push_back({.nazwa = TabSheet1, .id = tSciany, .rodzic = sWyniki, .podpis = "Ściany"});
    DodajTabeleWynikow(t, {tSciany, 4, 4, StringGrid3, KolumnyScian, {{2, Label10}, {3, Label11}, {4, Label12}}});

    t.push_back({.nazwa = TabSheet2, .id = tOkna, .rodzic = sWyniki, .podpis = "Okna"});
    DodajTabeleWynikow(t, {tOkna, 4, 4, StringGrid7, KolumnyOkien,
                           {{5, Label14}, {6, Label15}, {7, Label16}, {8, Label17}}});

    t.push_back({.nazwa = TabSheet3, .id = tDrzwi, .rodzic = sWyniki, .podpis = "Drzwi"});
    DodajTabeleWynikow(t, {tDrzwi, 4, 4, StringGrid8, KolumnyDrzwi, {{4, Label21}, {5, Label22}, {6, Label23}}});

    t.push_back({.nazwa = TabSheet4, .id = tOrvik, .rodzic = sWyniki, .podpis = "ORVIK - okna i drzwi"});
    t.push_back({.nazwa = GroupBox5, .id = gOkna, .rodzic = tOrvik, .podpis = "Okna", .obszar = {4, 4, 354, 270}});
    DodajTabeleWynikow(t, {gOkna, 8, 18, StringGrid5, KolumnyOrientacji, {{2, Label26}}, 186});
    t.push_back({.nazwa = GroupBox6, .id = gDrzwi, .rodzic = tOrvik, .podpis = "Drzwi", .obszar = {362, 4, 354, 270}});
    DodajTabeleWynikow(t, {gDrzwi, 8, 18, StringGrid4, KolumnyOrientacji, {{2, Label29}}, 186});
}

// Last in the table, so that they float above the lists they cover.
void DodajPanele(TabelaFormy& t)
{
    t.push_back({.nazwa = PanelTypy, .id = pTypy, .obszar = {328, 84, 200, 160}, .cechy = Ukryta, .kolor = clInfoBk});
    t.push_back({.nazwa = StringGrid6, .rodzic = pTypy, .obszar = {4, 4, 192, 152},
                 .siatka = {.kolumny = 3, .wiersze = WierszeTypow, .szerokoscKolumny = 56, .wysokoscWiersza = 18}});
    t.push_back({.nazwa = PanelU, .obszar = {150, 84, 600, 300}, .cechy = Ukryta, .kolor = clInfoBk});
    t.push_back({.nazwa = PanelTR, .obszar = {250, 84, 500, 230}, .cechy = Ukryta, .kolor = clInfoBk});
}

// A row of a reference panel: a value and what it stands for; a title row is bold.
struct WierszWartosci {
    std::string wartosc;
    std::string opis;
    bool tytul = false;
};

TabelaFormy TabelaWartosci(const std::vector<WierszWartosci>& wiersze)
{
    TabelaFormy t;
    int gora = 6;
    for (const WierszWartosci& w : wiersze) {
        const unsigned cechy = w.tytul ? unsigned(Pogrubiona) : 0u;
        // A title without a value stands from the left edge.
        const int lewaOpisu = w.wartosc.empty() && w.tytul ? 8 : 90;
        if (!w.wartosc.empty()) t.push_back({.nazwa = {K::Etykieta}, .podpis = w.wartosc, .obszar = {8, gora}, .cechy = cechy});
        t.push_back({.nazwa = {K::Etykieta}, .podpis = w.opis, .obszar = {lewaOpisu, gora}, .cechy = cechy});
        gora += 17;
    }
    return t;
}

} // namespace

const TabelaFormy& TForm29::Tabela()
{
    static const TabelaFormy tabela = [] {
        TabelaFormy t;
        DodajDane(t);
        DodajWyniki(t);
        DodajPanele(t);
        return t;
    }();
    return tabela;
}

const std::vector<RozmiarSiatki>& TForm29::Siatki()
{
    static const std::vector<RozmiarSiatki> siatki = {
        {StringGrid1, WierszeScian, {76, 48, 48, 44}},
        {StringGrid6, WierszeTypow, {64, 52, 52}},
        {StringGrid2, WierszeOtworow, {66, 44, 44, 36, 36, 44, 44}},
        {StringGrid3, WierszeWynikow, Szerokosci(KolumnyScian)},
        {StringGrid7, WierszeWynikow, Szerokosci(KolumnyOkien)},
        {StringGrid8, WierszeWynikow, Szerokosci(KolumnyDrzwi)},
        {StringGrid5, WierszeWynikow, Szerokosci(KolumnyOrientacji)},
        {StringGrid4, WierszeWynikow, Szerokosci(KolumnyOrientacji)},
    };
    return siatki;
}

const TabelaFormy& TForm29::TabelaPaneluU()
{
    static const TabelaFormy tabela = TabelaWartosci({
        {"", "U dla okna", true},
        {"U [W/m²·K]", "rodzaj okna", true},
        {"5,1", "szyba pojedyncza"},
        {"3,2", "szyba podwójna, bardzo zły stan techniczny"},
        {"3,0", "szyba podwójna, średni stan techniczny"},
        {"2,6", "szyba podwójna, dobry stan techniczny"},
        {"2,1", "szyba podwójna z wewnętrzną zasłoną z tkaniny"},
        {"2,0", "szyba potrójna"},
        {"1,9 - 1,7", "szyba podwójna z gazem szlachetnym i powłoką niskoemisyjną, profil 3-komorowy"},
        {"1,6 - 1,5", "j.w., profil 4-komorowy"},
        {"1,5 - 1,4", "j.w., profil 5-komorowy"},
        {"1,3 - 1,2", "j.w., profil 5-komorowy z wkładką termiczną firmy T&&Z"},
        {"1,9 - 1,6", "nowe okna, klasa energetyczna D"},
        {"1,6 - 1,301", "klasa energetyczna C"},
        {"1,3 - 1,01", "klasa energetyczna B"},
        {"poniżej 1,0", "klasa energetyczna A"},
        {"poniżej 0,8", "standard domu pasywnego"},
    });
    return tabela;
}

const TabelaFormy& TForm29::TabelaPaneluTR()
{
    static const TabelaFormy tabela = TabelaWartosci({
        {"", "TR dla szyby", true},
        {"0,82", "szyba pojedyncza"},
        {"0,7", "szyba podwójna"},
        {"0,64", "szyba potrójna"},
        {"0,64", "szyba zespolona jednokomorowa z jedną powłoką niskoemisyjną"},
        {"0,64", "j.w., z argonem między szybami"},
        {"0,55", "szyba zespolona dwukomorowa z powłoką niskoemisyjną"},
        {"0,5", "szyba specjalna"},
        {"", "TR dla drzwi", true},
        {"0,001", "drzwi pełne"},
        {"TRs · P", "drzwi częściowo przeszklone,"},
        {"", "TRs - TR szyby, P - udział przeszklenia w powierzchni drzwi (0 - 1)"},
    });
    return tabela;
}

} // namespace orvik
