// The optimisation input window's controls as one table, generated from the slot table: every
// opaque page and every window page has the same layout with its own names.
#include "optim/okna/velu5.h"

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
constexpr int SzerokoscKolumnyWariantu = 36;
constexpr int LewaCennika = 106;
constexpr int LewaWariantow = 184;

// Container numbers: each kind tab, inner page control, leaf page and group has its own.
enum : int { idStrony = 0, idRodzaju = 10, idStronRodzaju = 20, idStrony1 = 100, idGrup = 1000 };
int IdStrony(const TPrzegrodaDoOptymalizacji& s) { return idStrony1 + s.numer; }
int IdGrupy(const TPrzegrodaDoOptymalizacji& s, int grupa) { return idGrup + 10 * s.numer + grupa; }
enum Grupa : int { gOgolna, gSPBT, gVAT, gNPV, gOkno };

OpisKontrolki Napis(int rodzic, const std::string& tekst, int lewa, int gora)
{
    return {.nazwa = {K::Etykieta}, .rodzic = rodzic, .podpis = tekst, .obszar = {lewa, gora}};
}

OpisKontrolki PoleW(NazwaEdycji nazwa, int rodzic, Obszar obszar, unsigned cechy = 0)
{
    return {.nazwa = nazwa, .rodzic = rodzic, .obszar = obszar, .cechy = cechy};
}

// An edit with its caption before it and its unit after it, both on the edit's line.
void PoleZOpisem(TabelaFormy& t, int rodzic, const std::string& podpis, int lewaPodpisu, NazwaEdycji nazwa,
                 Obszar obszar, const std::string& jednostka, const std::string& podpowiedz = {})
{
    t.push_back(Napis(rodzic, podpis, lewaPodpisu, obszar.gora + 4));
    OpisKontrolki pole = PoleW(nazwa, rodzic, obszar);
    pole.podpowiedz = podpowiedz;
    t.push_back(pole);
    if (!jednostka.empty()) t.push_back(Napis(rodzic, jednostka, obszar.lewa + obszar.szerokosc + 5, obszar.gora + 4));
}

OpisKontrolki Cennik(NazwaSiatki nazwa, int rodzic, int lewa, int gora, int szerokoscKolumny)
{
    return {.nazwa = nazwa, .rodzic = rodzic,
            .obszar = {lewa, gora, static_cast<int>(LiczbaWariantow) * (szerokoscKolumny + 1) + 4, 28},
            .cechy = Edytowalna, .siatka = {static_cast<int>(LiczbaWariantow), 1, szerokoscKolumny, 24}};
}

// The controls every page has: the tick, the U label and the preset button.
void GoraStrony(TabelaFormy& t, const TPrzegrodaDoOptymalizacji& s)
{
    const int strona = IdStrony(s);
    t.push_back({.nazwa = s.poleWyboru, .rodzic = strona, .podpis = "OPTYMALIZACJA",
                 .obszar = {8, 4, 130, 21}});
    t.push_back({.nazwa = s.etykietaU, .rodzic = strona, .podpis = "U  =", .obszar = {160, 7}});
    t.push_back({.nazwa = s.przyciskStandardowy, .rodzic = strona, .podpis = "Wstaw parametry standardowe",
                 .obszar = {500, 2, 210, 25}});
}

void StronaPrzegrody(TabelaFormy& t, const TPrzegrodaDoOptymalizacji& s)
{
    const KontrolkiPrzegrody& p = s.przegroda;
    const int ogolna = IdGrupy(s, gOgolna), spbt = IdGrupy(s, gSPBT), vat = IdGrupy(s, gVAT), npv = IdGrupy(s, gNPV);
    GoraStrony(t, s);
    t.push_back({.nazwa = p.grupaOgolna, .id = ogolna, .rodzic = IdStrony(s),
                 .podpis = "Parametry optymalizacji - ogólne", .obszar = {4, 30, 712, 78}});
    t.push_back(Napis(ogolna, "Docieplenie:", 8, 22));
    t.push_back({.nazwa = p.material, .rodzic = ogolna, .obszar = {90, 18, 470, 22}});
    t.push_back({.nazwa = p.dodajMaterial, .rodzic = ogolna, .podpis = "Dodaj Materiał",
                 .obszar = {580, 16, 120, 25}});
    PoleZOpisem(t, ogolna, "Współczynnik przewodzenia ciepła  λ =", 8, p.lambda, {250, 48, 60, 21}, "W/(m*K)");
    PoleZOpisem(t, ogolna, "tw0 dla przegrody =", 385, p.tw, {510, 48, 40, 21}, "°C");
    t.push_back({.nazwa = p.usunMaterial, .rodzic = ogolna, .podpis = "Usuń Materiał",
                 .obszar = {580, 46, 120, 25}});

    t.push_back({.nazwa = p.grupaSPBT, .id = spbt, .rodzic = IdStrony(s),
                 .podpis = "Parametry optymalizacji - wskaźnik SPBT", .obszar = {4, 112, 712, 120}});
    t.push_back(Napis(spbt, "grubość docieplenia [cm]", LewaCennika, 16));
    for (std::size_t i = 0; i < LiczbaWariantow; ++i)
        t.push_back(Napis(spbt, std::to_string(6 + i), LewaCennika + 14 + static_cast<int>(i) * (SzerokoscKolumnyCen + 1), 32));
    t.push_back(Napis(spbt, "cena [zł/m²]", 8, 54));
    t.push_back(Cennik(p.cennik, spbt, LewaCennika, 48, SzerokoscKolumnyCen));
    PoleZOpisem(t, spbt, "tz0 dla przegrody =", 8, p.tz, {140, 86, 40, 21}, "°C");
    t.push_back({.nazwa = p.panelVAT, .id = vat, .rodzic = spbt, .obszar = {210, 80, 496, 36}, .cechy = Ukryta});
    t.push_back({.nazwa = {K::Etykieta}, .rodzic = vat,
                 .podpis = "Jeżeli inwestor może odliczyć podatek VAT - podaj ceny netto; w przeciwnym wypadku - ceny "
                           "brutto. Cena docieplenia powinna zawierać koszt dokumentacji (inwentaryzacja, projekt i audyt).",
                 .obszar = {4, 2, 488, 32}, .cechy = Zawijana});

    t.push_back({.nazwa = p.grupaNPV, .id = npv, .rodzic = IdStrony(s),
                 .podpis = "Parametry optymalizacji - wskaźnik NPV", .obszar = {4, 112, 712, 120}, .cechy = Ukryta});
    PoleZOpisem(t, npv, "Zakładana liczba lat korzystania z efektów inwestycji:", 8, p.liczbaLat, {340, 20, 60, 21},
                "lat(a)");
    PoleZOpisem(t, npv, "Koszt operacji nie zależnych od grubości izolacji:", 8, p.kosztStaly, {340, 50, 60, 21}, "zł/m²",
                "klejenie izolacji, wykonanie warstwy zbrojonej i dekoracyjnej warstwy fakturowej");
    PoleZOpisem(t, npv, "Koszt materiału izolacji loco budowa:", 8, p.kosztMaterialu, {340, 80, 60, 21}, "zł/m³");
}

void StronaOkna(TabelaFormy& t, const TPrzegrodaDoOptymalizacji& s)
{
    const KontrolkiOkna& o = s.okno;
    const int grupa = IdGrupy(s, gOkno);
    GoraStrony(t, s);
    t.push_back({.nazwa = o.grupa, .id = grupa, .rodzic = IdStrony(s), .podpis = "Parametry optymalizacji",
                 .obszar = {4, 30, 712, 180}});
    PoleZOpisem(t, grupa, "a0 =", 8, o.a0, {44, 20, 60, 21}, "m³/(m·h·daPa^(2/3))");
    PoleZOpisem(t, grupa, "l0 =", 300, o.l0, {336, 20, 60, 21}, "m");
    t.push_back(Napis(grupa, "U1 [W/(m²·K)]", 8, 56));
    t.push_back(Cennik(o.siatkaU, grupa, LewaWariantow, 50, SzerokoscKolumnyWariantu));
    t.push_back(Napis(grupa, "a1 [m³/(m·h·daPa^(2/3))]", 8, 86));
    t.push_back(Cennik(o.siatkaA, grupa, LewaWariantow, 80, SzerokoscKolumnyWariantu));
    t.push_back(Napis(grupa, "cena [zł/m²]", 8, 116));
    t.push_back(Cennik(o.cennik, grupa, LewaWariantow, 110, SzerokoscKolumnyWariantu));
    PoleZOpisem(t, grupa, "tw0 dla przegrody =", 8, o.tw, {140, 146, 40, 21}, "°C");
    PoleZOpisem(t, grupa, "tz0 dla przegrody =", 230, o.tz, {362, 146, 40, 21}, "°C");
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
            t.push_back({.nazwa = r.zakladkaWejsciowa, .id = idRodzaju + rodzaj, .rodzic = idStrony,
                         .podpis = PodpisyRodzajow[rodzaj]});
            if (r.kontrolkaStronWejsciowych)
                t.push_back({.nazwa = *r.kontrolkaStronWejsciowych, .id = idStronRodzaju + rodzaj,
                             .rodzic = idRodzaju + rodzaj, .cechy = WypelniaRodzica});
        }
        if (!r.kontrolkaStronWejsciowych) {
            // The kind tab is the slot's page itself: its controls stand on it directly.
            t.push_back({.nazwa = {K::Panel}, .id = IdStrony(s), .rodzic = idRodzaju + rodzaj, .cechy = WypelniaRodzica});
        } else {
            t.push_back({.nazwa = s.zakladka, .id = IdStrony(s), .rodzic = idStronRodzaju + rodzaj,
                         .podpis = s.podpisZakladki});
        }
        if (s.jestOknem()) StronaOkna(t, s);
        else StronaPrzegrody(t, s);
    }
    t.push_back({.nazwa = GroupBox16, .id = idGrup, .podpis = "Parametry ekonomiczne", .obszar = {4, 350, 722, 84},
                 .cechy = Ukryta});
    PoleZOpisem(t, idGrup, "Stopa dyskontowa: ", 8, Edit47, {520, 20, 60, 21}, "%",
                "w okresie 30 lat można przyjąć 8-10%");
    PoleZOpisem(t, idGrup, "Stopa wzrostu kosztu ogrzewania ponad stopę spadku wartości pieniądza w czasie:", 8,
                Edit48, {520, 50, 60, 21}, "%", "można przyjąć 2-3%");
    return t;
}

} // namespace

const TabelaFormy& TForm5::Tabela()
{
    static const TabelaFormy tabela = ZbudujTabele();
    return tabela;
}

} // namespace orvik
