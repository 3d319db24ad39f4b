#include "app/ZakladkaE.h"

#include "app/RodzajePrzegrod.h"
#include "calc/NazwyOknaGlownego.h"

namespace orvik {

using namespace velu1;

namespace {

using K = KlasaKontrolki;

constexpr int SzerokoscGrupy = 684;
constexpr int LewaPola = 512;
constexpr int SzerokoscPola = 80;
constexpr int LewaJednostki = LewaPola + SzerokoscPola + 6;
// The grid's row captions stand indented under its heading.
const std::vector<int> Kolumny = {8, LewaPola, LewaJednostki};
const std::vector<int> KolumnyBilansu = {8, 32, LewaPola, LewaJednostki};

OpisKontrolki Grupa(GrupaWynikowE grupa, Nazwa nazwa, std::string tytul, std::vector<int> kolumny, int wiersze)
{
    return {.nazwa = std::move(nazwa), .id = grupa, .rodzic = sStosE, .podpis = std::move(tytul), .stos = 0,
            .szerokosc = SzerokoscGrupy, .kolumny = std::move(kolumny), .wiersze = wiersze};
}

OpisKontrolki Napis(GrupaWynikowE grupa, int wiersz, int kolumna, std::string tekst, Nazwa nazwa = {K::Etykieta})
{
    return {.nazwa = std::move(nazwa), .rodzic = grupa, .podpis = std::move(tekst), .wiersz = wiersz,
            .kolumna = kolumna};
}

// A read-only field with its caption at the group's left edge and its unit in the last column.
void Pole(TabelaFormy& t, NazwaKontrolki<K::Edycja> nazwa, GrupaWynikowE grupa, int wiersz, std::string podpis,
          std::string jednostka)
{
    const int kolumna = grupa == gBilans ? 2 : 1;
    t.push_back(Napis(grupa, wiersz, 0, std::move(podpis)));
    t.push_back({.nazwa = nazwa, .rodzic = grupa, .wiersz = wiersz, .kolumna = kolumna, .cechy = TylkoDoOdczytu});
    t.push_back(Napis(grupa, wiersz, kolumna + 1, std::move(jednostka)));
}

TabelaFormy UtworzTabele()
{
    const std::string GJ = "GJ";
    TabelaFormy t = {
        {.nazwa = ScrollBox3, .id = sStosE, .rodzic = sZakladkaE, .cechy = WypelniaRodzica},
        Grupa(gGeometria, GroupBox8, "Dane geometryczne budynku", Kolumny, 3),
        Grupa(gBilans, {K::Ramka}, "Qh = Qt + Qv - 0,9 * (Qs + Qi) ", KolumnyBilansu, 19),
        Grupa(gSprawdzenie, {K::Ramka}, "Sprawdzenie wymagań", Kolumny, 2),
    };
    Pole(t, Edit108, gGeometria, 0, "Kubatura ogrzewana:", "m³");
    Pole(t, Edit109, gGeometria, 1, "Pole powierzchni przegród zewnętrznych:", "m²");
    Pole(t, Edit110, gGeometria, 2, "Współczynnik kształtu:", "1/m");

    t.push_back(Napis(gBilans, 0, 0, "Straty ciepła przez przenikanie w sezonie grzewczym, Qt"));
    t.push_back(Napis(gBilans, 0, 3, GJ));
    // One row per partition kind, each cell level with its caption, in a frame around the cells.
    const int wiersze = static_cast<int>(NazwyRodzajowPrzegrod.size());
    for (int r = 0; r < wiersze; ++r)
        t.push_back(Napis(gBilans, 1 + r, 1, std::string(NazwyRodzajowPrzegrod[static_cast<std::size_t>(r)])));
    const Metryki& m = MetrykiZakladkiE();
    t.push_back({.nazwa = SG2, .rodzic = gBilans,
                 .obszar = {LewaPola - 2, m.goraGrupy + m.wysokoscWiersza - 2, SzerokoscPola + 4},
                 .siatka = {.kolumny = 1, .wiersze = wiersze, .szerokoscKolumny = SzerokoscPola,
                            .wysokoscWiersza = m.wysokoscWiersza}});
    // A row of space under the grid.
    Pole(t, Edit84, gBilans, 11, "Łączne straty ciepła przez przenikanie w sezonie grzewczym, Qt", GJ);
    Pole(t, Edit88, gBilans, 12, "Straty ciepła na podgrzanie powietrza wentylacyjnego w sezonie grzewczym, Qv", GJ);
    Pole(t, Edit94, gBilans, 13, "Łączne straty ciepła", GJ);
    Pole(t, Edit95, gBilans, 14, "Zyski ciepła od promieniowania słonecznego w sezonie grzewczym, Qs", GJ);
    Pole(t, Edit98, gBilans, 15, " Wewnętrzne zyski ciepła w sezonie grzewczym, Qi", GJ);
    Pole(t, Edit115, gBilans, 16, "Łączne zyski ciepła", GJ);
    Pole(t, Edit116, gBilans, 17, "Sezonowe zapotrzebowanie na ciepło do ogrzewania, Qh", GJ);
    Pole(t, Edit97, gBilans, 18, "Wskaźnik sezonowego zapotrzebowania na ciepło do ogrzewania budynku, E",
         "kWh/(m³·a)");

    t.push_back(Napis(gSprawdzenie, 0, 0, "=", Label76));
    t.push_back(Napis(gSprawdzenie, 1, 0, "spełnienie warunku", Label78));
    return t;
}

} // namespace

const Metryki& MetrykiZakladkiE()
{
    static const Metryki metryki{.dolGrupy = 8};
    return metryki;
}

const TabelaFormy& TabelaZakladkiE()
{
    static const TabelaFormy tabela = UtworzTabele();
    return tabela;
}

} // namespace orvik
