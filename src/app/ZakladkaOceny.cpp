#include "app/ZakladkaOceny.h"

#include "app/RodzajePrzegrod.h"
#include "calc/NazwyOknaGlownego.h"

#include <string>

namespace orvik {

using namespace velu1;

namespace {

using K = KlasaKontrolki;

enum : int { sStos, gPorownanieE, gPorownanieQ, gKoszty };

constexpr int WierszeRodzajow = 9;
constexpr int SzerokoscWartosci = 74;
constexpr int SzerokoscKolumny = 80; // a value and the gap after it; a grid's cell and its line
constexpr int SzerokoscGrupy = 700;
// The columns of the comparison groups: caption, value after, change, saving.
const std::vector<int> KolumnyPorownania = {8, 456, 456 + SzerokoscKolumny, 456 + 2 * SzerokoscKolumny};

// The page scrolls its groups, one under another.
OpisKontrolki Stos() { return {.nazwa = {K::Stos}, .id = sStos, .cechy = WypelniaRodzica}; }

OpisKontrolki Grupa(int id, const char* tytul, int wiersze, std::vector<int> kolumny = KolumnyPorownania)
{
    return {.nazwa = {K::Ramka}, .id = id, .rodzic = sStos, .podpis = tytul, .stos = 0, .szerokosc = SzerokoscGrupy,
            .kolumny = std::move(kolumny), .wiersze = wiersze};
}

OpisKontrolki Napis(int rodzic, int wiersz, int kolumna, std::string tekst)
{
    return {.nazwa = {K::Etykieta}, .rodzic = rodzic, .podpis = std::move(tekst), .wiersz = wiersz, .kolumna = kolumna};
}

// The nine partition kinds as row captions from row 1 on, beside the comparison grid.
void Rodzaje(TabelaFormy& t, int rodzic)
{
    for (int r = 0; r < WierszeRodzajow; ++r)
        t.push_back(Napis(rodzic, 1 + r, 0, std::string(NazwyRodzajowPrzegrod[static_cast<std::size_t>(r)])));
}

// A grid whose rows stand level with the captions from row `wiersz` on.
OpisKontrolki Siatka(Nazwa nazwa, int rodzic, int wiersz, int kolumny, int wiersze)
{
    return {.nazwa = std::move(nazwa), .rodzic = rodzic, .wiersz = wiersz, .kolumna = 1,
            .szerokosc = kolumny * SzerokoscKolumny + 4, .wysokosc = wiersze * 24 + 4,
            .siatka = {.kolumny = kolumny, .wiersze = wiersze, .szerokoscKolumny = SzerokoscKolumny - 1, .wysokoscWiersza = 24}};
}

OpisKontrolki Wartosc(Nazwa nazwa, int rodzic, int wiersz, int kolumna, std::string podpis = {})
{
    return {.nazwa = std::move(nazwa), .rodzic = rodzic, .podpis = std::move(podpis), .wiersz = wiersz,
            .kolumna = kolumna, .szerokosc = SzerokoscWartosci, .cechy = Wynik};
}

// A cost label of the costs group; "1000000" until the comparison writes it.
OpisKontrolki Koszt(NazwaKontrolki<K::Etykieta> nazwa, int wiersz, int kolumna)
{
    return {.nazwa = nazwa, .rodzic = gKoszty, .podpis = "1000000", .wiersz = wiersz, .kolumna = kolumna};
}

} // namespace

const TabelaFormy& TabelaPorownaniaE()
{
    static const TabelaFormy tabela = [] {
        const int g = gPorownanieE;
        TabelaFormy t = {
            Stos(),
            Grupa(g, "Sezonowe zapotrzebowanie na ciepło po termomodernizacji", 20),
            Napis(g, 0, 1, "po [GJ]"),
            Napis(g, 0, 2, "zmiana [%]"),
            Napis(g, 0, 3, "oszcz. [%]"),
        };
        Rodzaje(t, g);
        t.push_back(Siatka(StringGrid30, g, 1, 3, WierszeRodzajow));
        struct Wynik {
            const char* podpis;
            NazwaKontrolki<K::Edycja> po, zmiana;
            NazwaKontrolki<K::Edycja> oszczednosc; // none where the row has no saving
        };
        const Wynik wyniki[] = {
            {"Łączne straty ciepła przez przenikanie, Qt", Edit126, Edit121, Edit146},
            {"Straty ciepła na podgrzanie powietrza wentylacyjnego, Qv", Edit127, Edit122, Edit147},
            {"Łączne straty ciepła", Edit128, Edit130, {}},
            {"Zyski ciepła od promieniowania słonecznego, Qs", Edit123, Edit131, {}},
            {"Wewnętrzne zyski ciepła, Qi", Edit124, Edit132, {}},
            {"Łączne zyski ciepła", Edit125, Edit133, {}},
            {"Sezonowe zapotrzebowanie na ciepło do ogrzewania, Qh", Edit129, Edit134, {}},
        };
        int wiersz = 11;
        for (const Wynik& w : wyniki) {
            t.push_back(Wartosc(w.po, g, wiersz, 1, w.podpis));
            t.push_back(Wartosc(w.zmiana, g, wiersz, 2));
            if (w.oszczednosc != NazwaKontrolki<K::Edycja>{}) t.push_back(Wartosc(w.oszczednosc, g, wiersz, 3));
            ++wiersz;
        }
        t.push_back(Napis(g, 18, 1, "[kWh/(m³·a)]"));
        t.push_back(Wartosc(Edit136, g, 19, 1, "Wskaźnik sezonowego zapotrzebowania na ciepło, E"));
        t.push_back(Wartosc(Edit137, g, 19, 2));
        return t;
    }();
    return tabela;
}

const TabelaFormy& TabelaPorownaniaQ()
{
    static const TabelaFormy tabela = [] {
        const int g = gPorownanieQ;
        const int k = gKoszty;
        TabelaFormy t = {
            Stos(),
            Grupa(g, "Obliczeniowe zapotrzebowanie na moc cieplną po termomodernizacji", 14),
            Napis(g, 0, 1, "po [kW]"),
            Napis(g, 0, 2, "zmiana [%]"),
        };
        Rodzaje(t, g);
        t.push_back(Siatka(StringGrid32, g, 1, 2, WierszeRodzajow));
        t.push_back(Napis(g, 10, 0, "Zapotrzebowanie na moc cieplną na wentylację, Qw"));
        t.push_back(Napis(g, 11, 0, "Pomieszczenia użytkowane powyżej 12 godzin"));
        t.push_back(Napis(g, 12, 0, "Pomieszczenia użytkowane poniżej 12 godzin"));
        t.push_back(Siatka(StringGrid31, g, 11, 2, 2));
        t.push_back(Wartosc(Edit120, g, 13, 1, "ŁĄCZNE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ DLA BUDYNKU, Q"));
        t.push_back(Wartosc(Edit135, g, 13, 2));

        t.push_back(Grupa(k, "KOSZTY EKSPLOATACJI BUDYNKU", 5, {8, 300, 500}));
        t.push_back(Napis(k, 0, 1, "przed termomodernizacją"));
        t.push_back(Napis(k, 0, 2, "po termomodernizacji"));
        t.push_back(Napis(k, 1, 0, "Roczne koszty ogrzewania [zł/rok]"));
        t.push_back(Koszt(LabelRoczneKosztyPrzed, 1, 1));
        t.push_back(Koszt(LabelRoczneKosztyPo, 1, 2));
        t.push_back(Napis(k, 2, 0, "Miesięczne koszty ogrzewania [zł/m-c/m²]"));
        t.push_back(Koszt(LabelMiesieczneKosztyPrzed, 2, 1));
        t.push_back(Koszt(LabelMiesieczneKosztyPo, 2, 2));
        t.push_back(Napis(k, 3, 0, "Roczne oszczędności [zł/rok]"));
        t.push_back(Koszt(LabelRoczneOszczednosciZl, 3, 2));
        t.push_back(Napis(k, 4, 0, "Roczne oszczędności [%]"));
        t.push_back(Koszt(LabelRoczneOszczednosciProc, 4, 2));
        return t;
    }();
    return tabela;
}

const TabelaFormy& TabelaOcenyEnergetycznej()
{
    auto wartosc = [](Nazwa nazwa, const char* tekst, int lewa, int gora) {
        return OpisKontrolki{.nazwa = std::move(nazwa), .podpis = tekst, .obszar = {lewa, gora}, .cechy = Pogrubiona};
    };
    auto napis = [](const char* tekst, int lewa, int gora, unsigned cechy = 0) {
        return OpisKontrolki{.nazwa = {K::Etykieta}, .podpis = tekst, .obszar = {lewa, gora}, .cechy = cechy};
    };
    auto werdykt = [](Nazwa nazwa, const char* tekst) {
        return OpisKontrolki{.nazwa = std::move(nazwa), .podpis = tekst, .obszar = {16, 300, 640, 40},
                             .cechy = Zawijana | Pogrubiona | Ukryta};
    };
    static const TabelaFormy tabela = {
        napis("w budynku wzorcowym", 360, 16, Pogrubiona),
        napis("w budynku istniejącym", 540, 16, Pogrubiona),
        napis("Wskaźnik sezonowego zapotrzebowania na ciepło, E", 16, 48, Pogrubiona),
        napis("[kWh/(m³·a)]", 16, 72),
        wartosc(Label673, "Ewz", 360, 72),
        wartosc(Label674, "E0", 540, 72),
        napis("[kWh/(m²·a)]", 16, 96),
        wartosc(Label675, "Ewz", 360, 96),
        wartosc(Label676, "E0", 540, 96),
        napis("Zapotrzebowanie na moc cieplną, Q", 16, 136, Pogrubiona),
        napis("[kW]", 16, 160),
        wartosc(Label681, "Qwz", 360, 160),
        wartosc(Label682, "Q0", 540, 160),
        napis("Istniejący budynek otrzymał w skali 100-punktowej ", 16, 220),
        wartosc(Label686, "100", 360, 220),
        napis("pkt.", 400, 220),
        werdykt(Label687, "Termomodernizacja nie jest konieczna."),
        werdykt(Label688, "Budynek nadaje się do częściowej termomodernizacji."),
        werdykt(Label689, "Warto zastanowi się nad kompleksową termomodernizacją."),
        werdykt(Label690, "Budynek nadaje się do kompleksowej termomodernizacji."),
        werdykt(Label691,
                "   Konieczna jest kompleksowa termomodernizacja. Gwarancja szybkiego zwrotu nakładów na inwestycję."),
    };
    return tabela;
}

const TabelaFormy& TabelaZakladkiOceny()
{
    static const TabelaFormy tabela = {
        {.nazwa = PageControlOceny, .id = sStronyOceny, .rodzic = sZakladkaOceny, .cechy = WypelniaRodzica},
        {.nazwa = TabSheet20, .rodzic = sStronyOceny, .podpis = "Porównanie E"},
        {.nazwa = TabSheet21, .rodzic = sStronyOceny, .podpis = "Porównanie Q"},
        {.nazwa = TabSheet22, .rodzic = sStronyOceny, .podpis = "Ocena energetyczna"},
    };
    return tabela;
}

void UtworzZakladkeOceny(TForm& okno, TTabSheet& zakladka)
{
    ZbudujFormularz(okno, TabelaZakladkiOceny(), {{sZakladkaOceny, &zakladka}});
    ZbudujFormularz(okno, *Kontrolka(okno, TabSheet20), TabelaPorownaniaE());
    ZbudujFormularz(okno, *Kontrolka(okno, TabSheet21), TabelaPorownaniaQ());
    ZbudujFormularz(okno, *Kontrolka(okno, TabSheet22), TabelaOcenyEnergetycznej());
}

} // namespace orvik
