#include "app/ZakladkaQ.h"

#include "app/RodzajePrzegrod.h"
#include "calc/NazwyOknaGlownego.h"

#include <string>
#include <vector>

namespace orvik {

using namespace velu1;

namespace {

using K = KlasaKontrolki;

// Denser than the input tabs: each section is a heading over a column of figures.
constexpr int Margines = 8;
constexpr int SzerokoscGrupy = 684;
constexpr int LewaPodpisu = 16;
constexpr int LewaWartosci = 470;
constexpr int SzerokoscWartosci = 90;
constexpr int LewaJednostki = LewaWartosci + SzerokoscWartosci + 6;
constexpr int WysokoscWiersza = 22;
constexpr int GoraGrupy = 22;   // room for the group's caption
constexpr int OdstepSekcji = 12;
constexpr int WysokoscPola = 21;

OpisKontrolki Napis(int grupa, std::string tekst, int x, int y, unsigned cechy = 0, Nazwa nazwa = {K::Etykieta})
{
    return {.nazwa = std::move(nazwa), .rodzic = grupa, .podpis = std::move(tekst), .obszar = {x, y}, .cechy = cechy};
}

// A heading, then one result column with a caption beside each row; returns the top of what
// follows.
int Sekcja(TabelaFormy& t, int gora, const std::string& naglowek, NazwaKontrolki<K::Siatka> siatka,
           const std::vector<std::string>& wiersze)
{
    t.push_back(Napis(gMocCieplna, naglowek, LewaPodpisu, gora, Pogrubiona));
    t.push_back(Napis(gMocCieplna, "[kW]", LewaWartosci, gora));
    gora += WysokoscWiersza;
    const int liczba = static_cast<int>(wiersze.size());
    // The grid is as high as its rows; the section's room a little more.
    const int wysokosc = liczba * WysokoscWiersza + 3;
    t.push_back({.nazwa = siatka, .rodzic = gMocCieplna, .obszar = {LewaWartosci, gora, SzerokoscWartosci},
                 .siatka = {.kolumny = 1, .wiersze = liczba, .szerokoscKolumny = SzerokoscWartosci - 4,
                            .wysokoscWiersza = WysokoscWiersza}});
    for (int w = 0; w < liczba; ++w)
        t.push_back(Napis(gMocCieplna, wiersze[static_cast<std::size_t>(w)], LewaPodpisu + 8,
                          gora + w * WysokoscWiersza + 3));
    return gora + wysokosc + OdstepSekcji;
}

// Returns the top of the next group.
int ZapotrzebowanieNaMoc(TabelaFormy& t, int gora)
{
    const std::size_t ramka = t.size();
    t.push_back({.nazwa = {K::Ramka}, .id = gMocCieplna, .rodzic = sPrzewijanieQ,
                 .podpis = "OBLICZENIOWE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ"});
    const std::vector<std::string> rodzaje(NazwyRodzajowPrzegrod.begin(), NazwyRodzajowPrzegrod.end());
    int y = Sekcja(t, GoraGrupy, "Zapotrzebowanie na moc cieplną przez przegrody", SG3, rodzaje);
    y = Sekcja(t, y, "Zapotrzebowanie na moc cieplną na wentylację, Qw", SG4,
               {"Pomieszczenia użytkowane powyżej 12 godzin", "Pomieszczenia użytkowane poniżej 12 godzin"});

    t.push_back(
        Napis(gMocCieplna, "ŁĄCZNE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ DLA BUDYNKU, Q", LewaPodpisu, y + 3, Pogrubiona));
    t.push_back({.nazwa = Edit85, .rodzic = gMocCieplna, .obszar = {LewaWartosci, y, SzerokoscWartosci, WysokoscPola},
                 .cechy = TylkoDoOdczytu});
    t.push_back(Napis(gMocCieplna, "kW", LewaJednostki, y + 3));
    const int wysokosc = y + WysokoscPola + OdstepSekcji;
    t[ramka].obszar = {Margines, gora, SzerokoscGrupy, wysokosc};
    return gora + wysokosc + Margines;
}

void KosztyEksploatacji(TabelaFormy& t, int gora)
{
    const std::size_t ramka = t.size();
    t.push_back({.nazwa = {K::Ramka}, .id = gKosztyEksploatacji, .rodzic = sPrzewijanieQ,
                 .podpis = "KOSZTY EKSPLOATACJI BUDYNKU"});
    struct Koszt {
        const char* podpis;
        NazwaKontrolki<K::Etykieta> nazwa;
        const char* jednostka;
    };
    const Koszt koszty[] = {
        {"Roczne koszty ogrzewania", LabelRoczneKoszty, "zł/rok"},
        {"Miesięczne koszty ogrzewania", LabelMiesieczneKoszty, "zł/m-c/m²"},
    };
    int y = GoraGrupy;
    for (const Koszt& k : koszty) {
        t.push_back(Napis(gKosztyEksploatacji, k.podpis, LewaPodpisu, y));
        // The figure a new project shows until OBLICZ writes the costs.
        t.push_back(Napis(gKosztyEksploatacji, "1000000", LewaWartosci, y, Pogrubiona, k.nazwa));
        t.push_back(Napis(gKosztyEksploatacji, k.jednostka, LewaJednostki, y));
        y += WysokoscWiersza;
    }
    t[ramka].obszar = {Margines, gora, SzerokoscGrupy, y + OdstepSekcji / 2};
}

TabelaFormy UtworzTabele()
{
    TabelaFormy t = {{.nazwa = ScrollBox4, .id = sPrzewijanieQ, .rodzic = sZakladkaQ, .cechy = WypelniaRodzica}};
    KosztyEksploatacji(t, ZapotrzebowanieNaMoc(t, Margines));
    return t;
}

} // namespace

const TabelaFormy& TabelaZakladkiQ()
{
    static const TabelaFormy tabela = UtworzTabele();
    return tabela;
}

} // namespace orvik
