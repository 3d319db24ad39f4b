// The optimisation input window's controls as one table, generated from the slot table: every
// opaque page and every window page has the same layout with its own names.
#include "optim/velu5.h"

namespace orvik {

namespace {

using K = KlasaKontrolki;
using namespace velu5;

// Captions of the kind tabs, by their page in PageControl1.
constexpr const char* PodpisyRodzajow[] = {
    "Ściany zewnętrzne",
    "Okna i drzwi",
    "Dach / stropodach / taras",
    "Strop nad piwnicą nieogrzewaną",
    "Podłoga na gruncie w piwnicy",
    "Ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem",
    "Strop nad przejazdem",
};

constexpr int SzerokoscKolumnyCen = 41;
constexpr int SzerokoscKolumnyWariantu = 38;
constexpr int LewaCennika = 106;
constexpr int LewaWariantow = 160;

// Container numbers: each kind tab, inner page control, leaf page and group has its own.
enum : int { idStrony = 0, idRodzaju = 10, idStronRodzaju = 20, idStrony1 = 100, idGrup = 1000 };
int IdStrony(const TPrzegrodaDoOptymalizacji& s) { return idStrony1 + s.numer; }
int IdGrupy(const TPrzegrodaDoOptymalizacji& s, int grupa) { return idGrup + 10 * s.numer + grupa; }
enum Grupa : int { gOgolna, gSPBT, gVAT, gNPV, gOkno };

OpisKontrolki Napis(int rodzic, const std::string& tekst, int lewa, int gora)
{
    return {.nazwa = {K::Etykieta}, .rodzic = rodzic, .podpis = tekst, .obszar = {lewa, gora}};
}

OpisKontrolki PoleW(const std::string& nazwa, int rodzic, Obszar obszar, unsigned cechy = 0)
{
    return {.nazwa = {K::Edycja, nazwa}, .rodzic = rodzic, .obszar = obszar, .cechy = cechy};
}

OpisKontrolki Cennik(const std::string& nazwa, int rodzic, int lewa, int gora, int szerokoscKolumny)
{
    return {.nazwa = {K::Siatka, nazwa}, .rodzic = rodzic,
            .obszar = {lewa, gora, static_cast<int>(LiczbaWariantow) * (szerokoscKolumny + 1) + 4, 28},
            .cechy = Edytowalna, .siatka = {static_cast<int>(LiczbaWariantow), 1, szerokoscKolumny, 24}};
}

// The controls every page has: the tick, the U label and the preset button.
void GoraStrony(TabelaFormy& t, const TPrzegrodaDoOptymalizacji& s)
{
    const int strona = IdStrony(s);
    t.push_back({.nazwa = {K::PoleWyboru, s.poleWyboru}, .rodzic = strona, .podpis = "OPTYMALIZACJA",
                 .obszar = {8, 4, 130, 21}});
    t.push_back({.nazwa = {K::Etykieta, s.etykietaU}, .rodzic = strona, .podpis = "U  =", .obszar = {160, 7}});
    t.push_back({.nazwa = {K::Przycisk, s.przyciskStandardowy}, .rodzic = strona, .podpis = "Wstaw parametry standardowe",
                 .obszar = {500, 2, 210, 25}});
}

void StronaPrzegrody(TabelaFormy& t, const TPrzegrodaDoOptymalizacji& s)
{
    const KontrolkiPrzegrody& p = s.przegroda;
    const int ogolna = IdGrupy(s, gOgolna), spbt = IdGrupy(s, gSPBT), vat = IdGrupy(s, gVAT), npv = IdGrupy(s, gNPV);
    GoraStrony(t, s);
    t.push_back({.nazwa = {K::Ramka, p.grupaOgolna}, .id = ogolna, .rodzic = IdStrony(s),
                 .podpis = "Parametry optymalizacji - ogólne", .obszar = {4, 30, 712, 78}});
    t.push_back(Napis(ogolna, "Docieplenie:", 8, 22));
    t.push_back({.nazwa = {K::Lista, p.material}, .rodzic = ogolna, .obszar = {90, 18, 470, 22}});
    t.push_back({.nazwa = {K::Przycisk, p.dodajMaterial}, .rodzic = ogolna, .podpis = "Dodaj Materiał",
                 .obszar = {580, 16, 120, 25}});
    t.push_back(Napis(ogolna, "Współczynnik przewodzenia ciepła  λ =", 8, 52));
    t.push_back(PoleW(p.lambda, ogolna, {230, 48, 60, 21}));
    t.push_back(Napis(ogolna, "W/(m*K)", 295, 52));
    t.push_back(Napis(ogolna, "tw0 dla przegrody =", 370, 52));
    t.push_back(PoleW(p.tw, ogolna, {490, 48, 40, 21}));
    t.push_back(Napis(ogolna, "°C", 534, 52));
    t.push_back({.nazwa = {K::Przycisk, p.usunMaterial}, .rodzic = ogolna, .podpis = "Usuń Materiał",
                 .obszar = {580, 46, 120, 25}});

    t.push_back({.nazwa = {K::Ramka, p.grupaSPBT}, .id = spbt, .rodzic = IdStrony(s),
                 .podpis = "Parametry optymalizacji - wskaźnik SPBT", .obszar = {4, 112, 712, 120}});
    t.push_back(Napis(spbt, "grubość docieplenia [cm]", LewaCennika, 16));
    for (std::size_t i = 0; i < LiczbaWariantow; ++i)
        t.push_back(Napis(spbt, std::to_string(6 + i), LewaCennika + 14 + static_cast<int>(i) * (SzerokoscKolumnyCen + 1), 32));
    t.push_back(Napis(spbt, "cena [zł/m²]", 8, 54));
    t.push_back(Cennik(p.cennik, spbt, LewaCennika, 48, SzerokoscKolumnyCen));
    t.push_back(Napis(spbt, "tz0 dla przegrody =", 8, 90));
    t.push_back(PoleW(p.tz, spbt, {130, 86, 40, 21}));
    t.push_back(Napis(spbt, "°C", 174, 90));
    t.push_back({.nazwa = {K::Panel, p.panelVAT}, .id = vat, .rodzic = spbt, .obszar = {210, 80, 496, 36}, .cechy = Ukryta});
    t.push_back({.nazwa = {K::Etykieta}, .rodzic = vat,
                 .podpis = "Jeżeli inwestor może odliczyć podatek VAT - podaj ceny netto; w przeciwnym wypadku - ceny "
                           "brutto. Cena docieplenia powinna zawierać koszt dokumentacji (inwentaryzacja, projekt i audyt).",
                 .obszar = {4, 2, 488, 32}, .cechy = Zawijana});

    t.push_back({.nazwa = {K::Ramka, p.grupaNPV}, .id = npv, .rodzic = IdStrony(s),
                 .podpis = "Parametry optymalizacji - wskaźnik NPV", .obszar = {4, 112, 712, 120}, .cechy = Ukryta});
    t.push_back(Napis(npv, "Zakładana liczba lat korzystania z efektów inwestycji:", 8, 24));
    t.push_back(PoleW(p.liczbaLat, npv, {340, 20, 60, 21}));
    t.push_back(Napis(npv, "lat(a)", 405, 24));
    t.push_back(Napis(npv, "Koszt operacji nie zależnych od grubości izolacji:", 8, 54));
    OpisKontrolki kosztStaly = PoleW(p.kosztStaly, npv, {340, 50, 60, 21});
    kosztStaly.podpowiedz = "klejenie izolacji, wykonanie warstwy zbrojonej i dekoracyjnej warstwy fakturowej";
    t.push_back(kosztStaly);
    t.push_back(Napis(npv, "zł/m²", 405, 54));
    t.push_back(Napis(npv, "Koszt materiału izolacji loco budowa:", 8, 84));
    t.push_back(PoleW(p.kosztMaterialu, npv, {340, 80, 60, 21}));
    t.push_back(Napis(npv, "zł/m³", 405, 84));
}

void StronaOkna(TabelaFormy& t, const TPrzegrodaDoOptymalizacji& s)
{
    const KontrolkiOkna& o = s.okno;
    const int grupa = IdGrupy(s, gOkno);
    GoraStrony(t, s);
    t.push_back({.nazwa = {K::Ramka, o.grupa}, .id = grupa, .rodzic = IdStrony(s), .podpis = "Parametry optymalizacji",
                 .obszar = {4, 30, 712, 180}});
    t.push_back(Napis(grupa, "a0 =", 8, 24));
    t.push_back(PoleW(o.a0, grupa, {44, 20, 60, 21}));
    t.push_back(Napis(grupa, "m³/(m·h·daPa^(2/3))", 108, 24));
    t.push_back(Napis(grupa, "l0 =", 300, 24));
    t.push_back(PoleW(o.l0, grupa, {336, 20, 60, 21}));
    t.push_back(Napis(grupa, "m", 400, 24));
    t.push_back(Napis(grupa, "U1 [W/(m²·K)]", 8, 56));
    t.push_back(Cennik(o.siatkaU, grupa, LewaWariantow, 50, SzerokoscKolumnyWariantu));
    t.push_back(Napis(grupa, "a1 [m³/(m·h·daPa^(2/3))]", 8, 86));
    t.push_back(Cennik(o.siatkaA, grupa, LewaWariantow, 80, SzerokoscKolumnyWariantu));
    t.push_back(Napis(grupa, "cena [zł/m²]", 8, 116));
    t.push_back(Cennik(o.cennik, grupa, LewaWariantow, 110, SzerokoscKolumnyWariantu));
    t.push_back(Napis(grupa, "tw0 dla przegrody =", 8, 150));
    t.push_back(PoleW(o.tw, grupa, {130, 146, 40, 21}));
    t.push_back(Napis(grupa, "°C", 174, 150));
    t.push_back(Napis(grupa, "tz0 dla przegrody =", 220, 150));
    t.push_back(PoleW(o.tz, grupa, {342, 146, 40, 21}));
    t.push_back(Napis(grupa, "°C", 386, 150));
}

TabelaFormy ZbudujTabele()
{
    TabelaFormy t;
    t.push_back({.nazwa = PageControl1, .id = idStrony, .obszar = {0, 0, 730, 346}});
    int rodzaj = -1;
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        const OpisRodzajuSlotu& r = s.opisRodzaju();
        if (r.stronaWejsciowa != rodzaj) {
            rodzaj = r.stronaWejsciowa;
            t.push_back({.nazwa = {K::Strona, r.zakladkaWejsciowa}, .id = idRodzaju + rodzaj, .rodzic = idStrony,
                         .podpis = PodpisyRodzajow[rodzaj]});
            if (!r.kontrolkaStronWejsciowych.empty())
                t.push_back({.nazwa = {K::Strony, r.kontrolkaStronWejsciowych}, .id = idStronRodzaju + rodzaj,
                             .rodzic = idRodzaju + rodzaj, .cechy = WypelniaRodzica});
        }
        if (r.kontrolkaStronWejsciowych.empty()) {
            // The kind tab is the slot's page itself: its controls stand on it directly.
            t.push_back({.nazwa = {K::Panel}, .id = IdStrony(s), .rodzic = idRodzaju + rodzaj, .cechy = WypelniaRodzica});
        } else {
            t.push_back({.nazwa = {K::Strona, s.zakladka}, .id = IdStrony(s), .rodzic = idStronRodzaju + rodzaj,
                         .podpis = s.podpisZakladki});
        }
        if (s.jestOknem()) StronaOkna(t, s);
        else StronaPrzegrody(t, s);
    }
    t.push_back({.nazwa = GroupBox16, .id = idGrup, .podpis = "Parametry ekonomiczne", .obszar = {4, 350, 722, 84},
                 .cechy = Ukryta});
    t.push_back(Napis(idGrup, "Stopa dyskontowa: ", 8, 24));
    OpisKontrolki stopa = PoleW(Edit47.tekst, idGrup, {520, 20, 60, 21});
    stopa.podpowiedz = "w okresie 30 lat można przyjąć 8-10%";
    t.push_back(stopa);
    t.push_back(Napis(idGrup, "%", 585, 24));
    t.push_back(Napis(idGrup, "Stopa wzrostu kosztu ogrzewania ponad stopę spadku wartości pieniądza w czasie:", 8, 54));
    OpisKontrolki wzrost = PoleW(Edit48.tekst, idGrup, {520, 50, 60, 21});
    wzrost.podpowiedz = "można przyjąć 2-3%";
    t.push_back(wzrost);
    t.push_back(Napis(idGrup, "%", 585, 54));
    return t;
}

} // namespace

const TabelaFormy& TForm5::Tabela()
{
    static const TabelaFormy tabela = ZbudujTabele();
    return tabela;
}

} // namespace orvik
