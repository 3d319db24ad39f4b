#include "app/ZakladkaOptymalizacji.h"

#include "calc/NazwyOknaGlownego.h"
#include "optim/obliczenia/StronyWynikow.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

namespace {

using K = KlasaKontrolki;

// How the result pages of one kind of partition are grouped and titled.
struct RodzajWynikow {
    RodzajSlotu rodzaj;
    std::optional<NazwaStron> strony; // the page control of its leaf pages; none where the kind page is the leaf
    const char* podpis;  // the kind page's caption
    const char* wRamce;  // the kind as the frames name it
};

const std::array<RodzajWynikow, 7> RodzajeWynikow = {{
    {RodzajSlotu::ScianaZewnetrzna, velu1::PageControl4, "Ściany zewnętrzne", "Ściany zewnętrzne"},
    {RodzajSlotu::Okno, velu1::PageControl5, "Okna i drzwi", "Okna i drzwi"},
    {RodzajSlotu::Dach, velu1::PageControl6, "Dach / stropodach / taras", "Dach / stropodach / taras"},
    {RodzajSlotu::StropNadPiwnica, velu1::PageControl7, "Strop nad piwnicą nieogrzewaną", "Strop nad piwnicą nieogrzewaną"},
    {RodzajSlotu::Podloga, std::nullopt, "Podłoga na gruncie w piwnicy - I strefa", "Podłoga na gruncie w piwnicy - I strefa"},
    {RodzajSlotu::ScianaPiwnicy, velu1::PageControl8, "Ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem",
     "Ściany pom. ogrz. w piwnicy styk. się z gruntem"},
    {RodzajSlotu::StropNadPrzejazdem, std::nullopt, "Strop nad przejazdem", "Strop nad przejazdem"},
}};

const RodzajWynikow& Rodzaj(RodzajSlotu rodzaj) { return RodzajeWynikow.at(static_cast<std::size_t>(rodzaj)); }

bool MaStronyPrzegrod(const RodzajWynikow& r) { return r.strony.has_value(); }

const std::string TytulRamki = "Określenie optymalnego oporu cieplnego";

std::string Ramka(const TPrzegrodaDoOptymalizacji& s, const std::string& tytul)
{
    return TytulRamki + " - " + Rodzaj(s.rodzaj).wRamce + " - " + tytul;
}

// The captions before the first set-up: the input page's number or orientation.
std::string PoczatkowaRamka(const TPrzegrodaDoOptymalizacji& s)
{
    const RodzajWynikow& r = Rodzaj(s.rodzaj);
    if (!MaStronyPrzegrod(r)) return TytulRamki + " - " + r.wRamce;
    if (s.jestOknem()) return "Określenie optymalnego usprawnienia dotyczącego okien i drzwi - " + s.podpisZakladki;
    return Ramka(s, s.podpisZakladki);
}

const TPrzegrodaDoOptymalizacji& PierwszaPrzegroda(RodzajSlotu rodzaj)
{
    const auto& sloty = PrzegrodyDoOptymalizacji();
    return *std::find_if(sloty.begin(), sloty.end(), [rodzaj](const auto& s) { return s.rodzaj == rodzaj; });
}

// The sizes of a result page [px]: the variant table's columns under their header panels.
constexpr int Lewo = 4;
constexpr int SzerokoscKolumny = 100;
constexpr int WysokoscWiersza = 16;
constexpr int GoraPaneli = 86;
constexpr int WysokoscPaneli = 40;
constexpr int GoraWariantow = GoraPaneli + WysokoscPaneli + 4;
constexpr int SzerokoscTabeli = 6 * SzerokoscKolumny + 4;
constexpr int WysokoscTabeli = 14 * WysokoscWiersza + 8; // the rows and the grid's frame
constexpr int GoraWybranego = GoraWariantow + WysokoscTabeli + 20;
constexpr TColor ZielonyNaglowka = 0xC0DCC0;

// Container ids: the kind pages and their page controls, then ten per slot.
enum : int { idStrony = 1, idRodzaju = 10, idStronRodzaju = 20, idPrzegrody = 100 };

int IdPrzegrody(const TPrzegrodaDoOptymalizacji& s, int ktory) { return idPrzegrody + 10 * (s.numer - 1) + ktory; }
enum : int { kStrona, kRamka, kPanel };

class TabelaStron {
public:
    TabelaFormy Zbuduj()
    {
        tabela_.push_back({.nazwa = velu1::PageControl2, .id = idStrony, .cechy = WypelniaRodzica});
        for (std::size_t i = 0; i < RodzajeWynikow.size(); ++i) DodajRodzaj(RodzajeWynikow[i], static_cast<int>(i));
        for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) DodajPrzegrode(s);
        return std::move(tabela_);
    }

private:
    void DodajRodzaj(const RodzajWynikow& r, int i)
    {
        tabela_.push_back({.nazwa = PierwszaPrzegroda(r.rodzaj).opisRodzaju().zakladkaWynikow,
                           .id = idRodzaju + i, .rodzic = idStrony, .podpis = r.podpis});
        if (MaStronyPrzegrod(r))
            tabela_.push_back({.nazwa = *r.strony, .id = idStronRodzaju + i, .rodzic = idRodzaju + i,
                               .cechy = WypelniaRodzica});
    }

    void DodajEtykiete(Nazwa nazwa, int rodzic, const std::string& podpis, int x, int y, int rozmiar = 0)
    {
        tabela_.push_back({.nazwa = std::move(nazwa), .rodzic = rodzic, .podpis = podpis, .obszar = {x, y},
                           .rozmiarCzcionki = rozmiar});
    }

    void Napis(int rodzic, const std::string& podpis, int x, int y, int rozmiar = 0)
    {
        DodajEtykiete({K::Etykieta}, rodzic, podpis, x, y, rozmiar);
    }

    // One header value: "U0  =", the value the optimisation writes, its unit.
    void Wartosc(int ramka, const std::string& podpis, NazwaEtykiety etykieta, const std::string& poczatkowa,
                 const std::string& jednostka, int x, int y)
    {
        Napis(ramka, podpis, x, y);
        DodajEtykiete(etykieta, ramka, poczatkowa, x + 44, y);
        if (!jednostka.empty()) Napis(ramka, jednostka, x + 96, y);
    }

    void WartosciPrzegrody(const StronaWynikow& w, int ramka)
    {
        Wartosc(ramka, "U0  =", Etykieta(w, WartoscPrzegrody::U0), "0,00", "W/(m²·K)", 12, 18);
        Wartosc(ramka, "λ  =", Etykieta(w, WartoscPrzegrody::Lambda), "0,000", "W/(m·K)", 12, 36);
        Wartosc(ramka, "tw  =", Etykieta(w, WartoscPrzegrody::Tw), "0", "°C", 12, 54);
        // The "tz" line only SPBT uses: NPV empties its caption, index and unit with the value.
        DodajEtykiete(w.podpisTz, ramka, "tz  =", 312, 18);
        DodajEtykiete(Etykieta(w, WartoscPrzegrody::Tz), ramka, "0", 356, 18);
        // The index stands after "tz" (9 pixels of the caption), in the room its two spaces leave.
        DodajEtykiete(w.indeksTz, ramka, "0", 321, 23, 6);
        DodajEtykiete(w.jednostkaTz, ramka, "°C", 400, 18);
    }

    void WartosciOkna(const StronaWynikow& w, int ramka)
    {
        Wartosc(ramka, "U0  =", Etykieta(w, WartoscOkna::U0), "0,00", "W/(m²·K)", 12, 18);
        Wartosc(ramka, "a0  =", Etykieta(w, WartoscOkna::A0), "0,00", "m³/(m·h·daPa^(2/3))", 12, 36);
        Wartosc(ramka, "l0  =", Etykieta(w, WartoscOkna::L0), "0,00", "m", 12, 54);
        Wartosc(ramka, "tw  =", Etykieta(w, WartoscOkna::Tw), "0", "°C", 312, 18);
        Wartosc(ramka, "tz  =", Etykieta(w, WartoscOkna::Tz), "0", "°C", 312, 36);
    }

    // The six green panels over the variant table's columns; the last one's pair of labels names
    // the criterion.
    void Naglowki(const TPrzegrodaDoOptymalizacji& s, int strona)
    {
        struct Naglowek {
            const char* podpis;
            const char* jednostka;
        };
        static const std::array<Naglowek, 5> przegrody = {{
            {"Grubość docieplenia", "[cm]"}, {"ΔR", "[m²·K/W]"}, {"U1", "[W/m²·K]"}, {"ΔU", "[W/m²·K]"}, {"Nu", "[zł/m²]"}}};
        static const std::array<Naglowek, 5> okna = {{{"a1", "[m³/(m·h·daPa^(2/3))]"},
                                                      {"Δa", "[m³/(m·h·daPa^(2/3))]"},
                                                      {"ΔO", "[GJ/m²·a]"},
                                                      {"U1", "[W/m²·K]"},
                                                      {"No", "[zł/m²]"}}};
        const auto& naglowki = s.jestOknem() ? okna : przegrody;
        for (int k = 0; k < 6; ++k) {
            const int panel = IdPrzegrody(s, kPanel + k);
            tabela_.push_back({.nazwa = {K::Panel}, .id = panel, .rodzic = strona,
                               .obszar = {Lewo + k * SzerokoscKolumny, GoraPaneli, SzerokoscKolumny, WysokoscPaneli},
                               .kolor = ZielonyNaglowka});
            if (k == 5) {
                DodajEtykiete(s.wyniki.kryterium, panel, "SPBT", 31, 3);
                DodajEtykiete(s.wyniki.jednostkaKryterium, panel, "[lata]", 40, 21);
                continue;
            }
            const Naglowek& n = naglowki.at(static_cast<std::size_t>(k));
            // A caption longer than its column wraps above the unit.
            OpisKontrolki podpis{.nazwa = {K::Etykieta}, .rodzic = panel, .podpis = n.podpis,
                                 .obszar = {4, 1, SzerokoscKolumny - 4, 0}};
            podpis.cechy = Zawijana;
            tabela_.push_back(std::move(podpis));
            if (s.jestOknem() && k == 2) Napis(panel, "inf", 22, 7, 6);
            Napis(panel, n.jednostka, 4, 27, 7);
        }
    }

    void DodajPrzegrode(const TPrzegrodaDoOptymalizacji& s)
    {
        const RodzajWynikow& r = Rodzaj(s.rodzaj);
        const int indeksRodzaju = static_cast<int>(s.rodzaj);
        int strona = idRodzaju + indeksRodzaju;
        if (MaStronyPrzegrod(r)) {
            strona = IdPrzegrody(s, kStrona);
            tabela_.push_back({.nazwa = s.wyniki.zakladka, .id = strona,
                               .rodzic = idStronRodzaju + indeksRodzaju, .podpis = s.podpisZakladki});
        }
        const int ramka = IdPrzegrody(s, kRamka);
        tabela_.push_back({.nazwa = s.wyniki.ramka, .id = ramka, .rodzic = strona,
                           .podpis = PoczatkowaRamka(s), .obszar = {Lewo, 2, SzerokoscTabeli, 80}});
        if (s.jestOknem()) WartosciOkna(s.wyniki, ramka);
        else WartosciPrzegrody(s.wyniki, ramka);
        Naglowki(s, strona);
        tabela_.push_back({.nazwa = s.wyniki.siatkaWariantow, .rodzic = strona,
                           .obszar = {Lewo, GoraWariantow, SzerokoscTabeli, WysokoscTabeli},
                           .siatka = {6, 14, SzerokoscKolumny - 1, WysokoscWiersza}});
        Napis(strona, "Parametry zoptymalizowanej przegrody:", Lewo, GoraWybranego - 18);
        tabela_.push_back({.nazwa = s.wyniki.siatkaWybranego, .rodzic = strona,
                           .obszar = {Lewo, GoraWybranego, SzerokoscTabeli, WysokoscWiersza + 4},
                           .siatka = {6, 1, SzerokoscKolumny - 1, WysokoscWiersza}});
    }

    TabelaFormy tabela_;
};

// The title of a slot's page: its description, a window row's after its orientation.
std::string TytulPrzegrody(const TForm& glowne, const TPrzegrodaDoOptymalizacji& s)
{
    const std::string opis = Kontrolka(glowne, *s.opis)->Text();
    if (!s.orientacja) return opis;
    return Kontrolka(glowne, *s.orientacja)->Text() + " - " + opis;
}

} // namespace

const TabelaFormy& TabelaZakladkiOptymalizacji()
{
    static const TabelaFormy tabela = TabelaStron().Zbuduj();
    return tabela;
}

void UtworzZakladkeOptymalizacji(TForm& okno, TTabSheet& zakladka)
{
    ZbudujFormularz(okno, zakladka, TabelaZakladkiOptymalizacji());
    for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
        // The table only shows: the chosen variant is its current row.
        TStringGrid* warianty = Kontrolka(okno, s.wyniki.siatkaWariantow);
        warianty->SetEnabled(false);
        warianty->SetRowSelect(true);
    }
}

void PrzygotujZakladkiWynikow(TForm& glowne, const WyborPrzegrod& wybor)
{
    const auto& sloty = PrzegrodyDoOptymalizacji();
    for (const TPrzegrodaDoOptymalizacji& s : sloty) {
        if (!MaStronyPrzegrod(Rodzaj(s.rodzaj))) continue; // the floor and the passage ceiling keep theirs
        const std::string tytul = TytulPrzegrody(glowne, s);
        Kontrolka(glowne, s.wyniki.zakladka)->SetCaption(tytul);
        Kontrolka(glowne, s.wyniki.ramka)->SetCaption(Ramka(s, tytul));
    }

    for (const RodzajWynikow& r : RodzajeWynikow) {
        const auto zRodzaju = [&r](const auto& s) { return s.rodzaj == r.rodzaj; };
        if (MaStronyPrzegrod(r)) {
            const bool ktoras = std::any_of(sloty.begin(), sloty.end(), [&](const auto& s) {
                return zRodzaju(s) && wybor.zaznaczonaPrzegroda(s);
            });
            Kontrolka(glowne, PierwszaPrzegroda(r.rodzaj).opisRodzaju().zakladkaWynikow)->SetTabVisible(ktoras);
        }
        for (const TPrzegrodaDoOptymalizacji& s : sloty)
            if (zRodzaju(s)) Kontrolka(glowne, s.wyniki.zakladka)->SetTabVisible(wybor.wybrana(s));
    }
}

} // namespace orvik
