#include "calc/NazwyOknaGlownego.h"
#include "calc/ObliczE.h"
#include "calc/OrientacjaOkien.h"
#include "calc/SprawdzenieE.h"
#include "calc/ZyskiWewnetrzne.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "support/BudynekTestowy.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace orvik;
using namespace orvik::velu1;

namespace {

// Where an expected text is shown: a field, or cell (0, r) of the transmission table.
struct Pokazany {
    template <KlasaKontrolki K> Pokazany(NazwaKontrolki<K> pole) : pole(pole) {}
    NazwaPola pole;
    int wierszStrat = -1;
};

Pokazany Strata(int wiersz)
{
    Pokazany p(SG2);
    p.wierszStrat = wiersz;
    return p;
}

using Pola = std::vector<std::pair<Pokazany, std::string>>;

void ExpectFields(const BudynekTestowy& b, const Pola& oczekiwane, const std::string& opis)
{
    for (const auto& [gdzie, tekst] : oczekiwane) {
        const bool strata = gdzie.wierszStrat >= 0;
        const std::string pokazany = strata ? b.sg2(gdzie.wierszStrat) : b.okno.teksty.at(gdzie.pole);
        EXPECT_EQ(pokazany, tekst) << opis << ": " << TekstNazwy(gdzie.pole)
                                   << (strata ? ":" + std::to_string(gdzie.wierszStrat) : "");
    }
}

struct Przypadek {
    const char* opis;
    std::function<void(BudynekTestowy&)> przygotuj;
    Pola oczekiwane;
    std::optional<Kolor> kolorWerdyktu = std::nullopt;
};

TEST(ObliczE, WorkedFigures)
{
    const Przypadek przypadki[] = {
        {"simplified, one wall of 100 m² at U 0,3",
         [](BudynekTestowy& b) { b.dane.scianaZewnPole[0] = "100", b.dane.scianaZewnU[0] = "0,3"; },
         {{Strata(0), "10,8"}, {Edit84, "10,8"}}},
        {"detailed, the same wall at Sd 3800: 8,64 · 30 · 10⁻⁵ · 3800 = 9,85",
         [](BudynekTestowy& b) {
             b.okno.zaznaczenia[Dokladna] = true;
             b.dane.scianaZewnPole[0] = "100", b.dane.scianaZewnU[0] = "0,3";
         },
         {{Strata(0), "9,8"}, {Edit84, "9,8"}}},
        {"nine rows of about 0,04 each show 0,0 and Qt adds the shown values",
         [](BudynekTestowy& b) {
             auto& d = b.dane;
             for (std::string* pole : {&d.scianaZewnPole[0], &d.oknoPole[0], &d.dachPole[0], &d.stropNadPiwnicaPole[0],
                                       &d.scianaOddzielajacaPole[0], &d.podlogaStrefa1Pole, &d.podlogaStrefa2Pole,
                                       &d.scianaPiwnicyPole[0], &d.stropNadPrzejazdemPole})
                 *pole = "1";
             // 0,36 · 0,11 = 0,0396 and 0,252 · 0,16 = 0,0403
             for (std::string* u : {&d.scianaZewnU[0], &d.oknoU[0], &d.dachU[0], &d.podlogaStrefa1U,
                                    &d.scianaPiwnicyU[0], &d.stropNadPrzejazdemU})
                 *u = "0,11";
             for (std::string* u : {&d.stropNadPiwnicaU[0], &d.scianaOddzielajacaU[0], &d.podlogaStrefa2U}) *u = "0,16";
         },
         {{Strata(0), "0,0"}, {Strata(1), "0,0"}, {Strata(2), "0,0"}, {Strata(3), "0,0"}, {Strata(4), "0,0"},
          {Strata(5), "0,0"}, {Strata(6), "0,0"}, {Strata(7), "0,0"}, {Strata(8), "0,0"}, {Edit84, "0,0"}}},
        {"detailed: roof, basement ceiling and floor zone II never see colder air than their floor",
         [](BudynekTestowy& b) {
             b.okno.zaznaczenia[Dokladna] = true;
             b.dane.temperaturaZewnPoddasza = "5";  // (20 - 5) · 190 = 2850
             b.dane.temperaturaZewnPiwnicy = "2";   // (20 - 2) · 190 = 3420
             b.dane.dachPole[3] = "100", b.dane.dachU[3] = "1";
             b.dane.stropNadPiwnicaPole[1] = "100", b.dane.stropNadPiwnicaU[1] = "1";
             b.dane.podlogaStrefa2Pole = "100", b.dane.podlogaStrefa2U = "1"; // (20 - 8) · 190 = 2280
         },
         // 8,64 · 100 · 10⁻⁵ · S; Sd itself would give 32,8 in each row
         {{Strata(2), "24,6"}, {Strata(3), "29,5"}, {Strata(6), "19,7"}, {Strata(0), "0,0"}, {Edit84, "73,8"}}},
        {"A/V 0,20: E0 = 29,00 and E shown 29,00 passes",
         [](BudynekTestowy& b) {
             b.dane.scianyZewnPoleRazem = "200";
             b.dane.scianaZewnPole[0] = "290", b.dane.scianaZewnU[0] = "1"; // Qh 104,4 GJ over 1000 m³
         },
         {{Edit110, "0,20"}, {Edit116, "104,4"}, {Edit97, "29,00"}, {Label76, "29,00 <= 29,00"},
          {Label78, "Wymagania prawne są spełnione!"}},
         KolorCzarny},
        {"A/V 0,90: E0 = 37,40 and E shown 37,40 passes",
         [](BudynekTestowy& b) {
             b.dane.kubaturaOgrzewana = "2500";
             b.dane.scianyZewnPoleRazem = "2250";
             b.dane.scianaZewnPole[0] = "935", b.dane.scianaZewnU[0] = "1"; // Qh 336,6
         },
         {{Edit110, "0,90"}, {Edit97, "37,40"}, {Label76, "37,40 <= 37,40"},
          {Label78, "Wymagania prawne są spełnione!"}},
         KolorCzarny},
        {"A/V 0,50: E0 = 26,6 + 6 = 32,6 held just below 32,6, so E shown 32,60 fails",
         [](BudynekTestowy& b) {
             b.dane.kubaturaOgrzewana = "2500";
             b.dane.scianyZewnPoleRazem = "1250";
             b.dane.scianaZewnPole[0] = "815", b.dane.scianaZewnU[0] = "1"; // Qh 293,4
         },
         {{Edit110, "0,50"}, {Edit97, "32,60"}, {Label76, "32,60 >= 32,60"},
          {Label78, "Wymagania prawne nie są spełnione!"}},
         KolorCzerwony},
        {"simplified gains: 10 flats, 30 occupants, 100 %: (2750 + 2400) · 0,01908",
         [](BudynekTestowy& b) { b.dane.liczbaMieszkan = "10", b.dane.liczbaOsob = "30"; },
         {{Edit98, "98,3"}, {Edit115, "98,3"}}},
        {"simplified gains at 50 %",
         [](BudynekTestowy& b) {
             b.dane.liczbaMieszkan = "10", b.dane.liczbaOsob = "30", b.dane.zyskiCieplaProcent = "50";
         },
         {{Edit98, "49,1"}}},
        {"gains alone give a negative E: reported, no comparison",
         [](BudynekTestowy& b) { b.dane.liczbaMieszkan = "10", b.dane.liczbaOsob = "30"; },
         {{Edit116, "-88,5"}, {Edit97, "-24,58"}, {Label76, ""}, {Label78, "Błąd - ujemna wartość E!"}},
         KolorCzerwony},
        {"separating walls change Qt but not A, A/V or E0",
         [](BudynekTestowy& b) {
             b.dane.scianyZewnPoleRazem = "200";
             b.dane.scianaOddzielajacaPole[1] = "100", b.dane.scianaOddzielajacaU[1] = "1";
         },
         {{Strata(4), "25,2"}, {Edit84, "25,2"}, {Edit109, "200"}, {Edit110, "0,20"}, {Edit97, "7,00"},
          {Label76, "7,00 <= 29,00"}}},
        {"a solid door (TR 0,001) adds its whole A·U to Qt and almost nothing to Qs",
         [](BudynekTestowy& b) { b.dane.oknoPole[0] = "2", b.dane.oknoU[0] = "2,5", b.dane.oknoTR[0] = "0,001"; },
         {{Strata(1), "1,8"}, {Edit95, "0,0"}}},
        {"a window row without an orientation adds no solar gain",
         [](BudynekTestowy& b) {
             for (std::size_t i : {0, 1}) b.dane.oknoPole[i] = "10", b.dane.oknoU[i] = "1", b.dane.oknoTR[i] = "0,5";
             b.okno.indeksy[KontrolkaOrientacjiOkna(0)] = -1;
             b.okno.indeksy[KontrolkaOrientacjiOkna(1)] = 2; // N: 0,5 · 10 · 145 · 0,00216 = 1,566
         },
         {{Edit95, "1,6"}}},
    };
    for (const Przypadek& p : przypadki) {
        BudynekTestowy b;
        p.przygotuj(b);
        ObliczE(b.okno, b.dane);
        ExpectFields(b, p.oczekiwane, p.opis);
        if (p.kolorWerdyktu) {
            EXPECT_EQ(b.okno.koloryCzcionki.at(Label78), *p.kolorWerdyktu) << p.opis;
        }
    }
}

// A two-storey house used by both methods. The station grid (tw = 20 °C):
//   month  Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec
//   te      -2   0   3   8  13  16  18  17  13   9   4   0
//   Ld      31  28  31  30  10   0   0   0   0  31  30  31
// Sd = 31·22 + 28·20 + 31·17 + 30·12 + 10·7 + 31·11 + 30·16 + 31·20 = 3640 K·day
// roofs, attic floor 0 °C:   31·20 + 28·20 + 527 + 360 + 70 + 341 + 480 + 31·20 = 3578
// basement ceilings, 5 °C:   31·15 + 28·15 + 31·15 + 360 + 70 + 341 + 30·15 + 31·15 = 3036
// floor zone II, 8 °C:       31·12 + 28·12 + 31·12 + 30·12 + 70 + 341 + 30·12 + 31·12 = 2583
// heating days 222, so the season has 5328 h.
//
// Partitions, ΣA·U per row:
//   0 walls      120 · 0,30 + 80 · 0,25                                     = 56
//   1 windows    S 10 · 1,5 + W 6 · 1,5 + N 4 · 2,0 + E 5 · 1,4 + door 2 · 2,5 = 44
//   2 roofs      100 · 0,2 + 50 · 0,2 (roofs 1 and 4)                        = 30
//   3 basement ceilings 60 · 0,5 + 40 · 0,5                                  = 50
//   4 separating wall   20 · 1,0                                             = 20
//   5 floor zone I      40 · 0,3                                             = 12
//   6 floor zone II     60 · 0,2                                             = 12
//   7 basement walls    20 · 0,4 + 10 · 0,4 (walls 1 and 3)                  = 12
//   8 passage ceiling   10 · 0,3                                             = 3
// A = 200 (walls total) + 27 (windows total) + 150 + 100 + 40 + 60 + 30 + 10 = 617 m², the separating
// wall left out; V = 1500 m³, A/V = 0,411 -> "0,41"; E0 = 26,6 + 12 · 0,41 = 31,52.
// Air stream: 4 · 50 + 4 · 70 + 2 · 30 + 0 + 0,5 · 200 = 640 m³/h.
// Solar: 0,6·10·350 + 0,6·6·220 + 0,5·4·145 + 0,6·5·235 + 0,001·2·165 (door, N-E) = 3887,33;
// Qs = 0,00216 · 3887,33 = 8,397 -> "8,4".
BudynekTestowy Dom()
{
    BudynekTestowy b;
    auto& d = b.dane;
    b.ustawStacje({{{"-2", "31"}, {"0", "28"}, {"3", "31"}, {"8", "30"}, {"13", "10"}, {"16", "0"}, {"18", "0"},
                    {"17", "0"}, {"13", "0"}, {"9", "31"}, {"4", "30"}, {"0", "31"}}});
    d.kubaturaOgrzewana = "1500";
    d.temperaturaZewnPoddasza = "0";
    d.temperaturaZewnPiwnicy = "5";
    d.scianyZewnPoleRazem = "200";
    d.scianaZewnPole[0] = "120", d.scianaZewnU[0] = "0,30";
    d.scianaZewnPole[1] = "80", d.scianaZewnU[1] = "0,25";
    d.oknaPoleRazem = "27";
    const struct { const char *pole, *u, *tr; int orientacja; } okna[] = {
        {"10", "1,5", "0,6", 0}, {"6", "1,5", "0,6", 1}, {"4", "2,0", "0,5", 2}, {"5", "1,4", "0,6", 3},
        {"2", "2,5", "0,001", 6}};
    for (std::size_t i = 0; i < std::size(okna); ++i) {
        d.oknoPole[i] = okna[i].pole, d.oknoU[i] = okna[i].u, d.oknoTR[i] = okna[i].tr;
        b.okno.indeksy[KontrolkaOrientacjiOkna(i)] = okna[i].orientacja;
    }
    d.dachPole[0] = "100", d.dachU[0] = "0,2";
    d.dachPole[3] = "50", d.dachU[3] = "0,2";
    d.stropNadPiwnicaPole[0] = "60", d.stropNadPiwnicaU[0] = "0,5";
    d.stropNadPiwnicaPole[1] = "40", d.stropNadPiwnicaU[1] = "0,5";
    d.scianaOddzielajacaPole[0] = "20", d.scianaOddzielajacaU[0] = "1,0";
    d.podlogaStrefa1Pole = "40", d.podlogaStrefa1U = "0,3";
    d.podlogaStrefa2Pole = "60", d.podlogaStrefa2U = "0,2";
    d.scianaPiwnicyPole[0] = "20", d.scianaPiwnicyU[0] = "0,4";
    d.scianaPiwnicyPole[2] = "10", d.scianaPiwnicyU[2] = "0,4";
    d.stropNadPrzejazdemPole = "10", d.stropNadPrzejazdemU = "0,3";
    d.liczbaLazienek = "4", d.wymianaNaLazienke = "50";
    d.liczbaKuchni = "4", d.wymianaNaKuchnie = "70";
    d.liczbaWC = "2", d.wymianaNaWC = "30";
    d.iloscWymian = "0,5", d.kubaturaPomieszczen = "200";
    d.liczbaMieszkan = "4", d.liczbaOsob = "12";
    b.okno.teksty[Edit278] = "0,9";
    b.okno.teksty[Edit13] = "4";
    b.okno.teksty[Edit14] = "12";
    b.okno.teksty[Edit281] = "1";
    b.okno.teksty[Edit283] = "1";
    b.okno.teksty[Edit286] = "2";
    b.okno.teksty[Edit289] = "1";
    return b;
}

TEST(ObliczE, WholeHouseSimplified)
{
    BudynekTestowy b = Dom();
    ObliczE(b.okno, b.dane);
    ExpectFields(b,
                 {
                     {Edit108, "1500"}, {Edit109, "617"}, {Edit110, "0,41"},
                     // 0,36·56 = 20,16; 0,36·44 = 15,84; 0,36·30 = 10,8; 0,252·50 = 12,6; 0,252·20 = 5,04;
                     // 0,36·12 = 4,32; 0,252·12 = 3,024; 0,36·12 = 4,32; 0,36·3 = 1,08
                     {Strata(0), "20,2"}, {Strata(1), "15,8"}, {Strata(2), "10,8"}, {Strata(3), "12,6"},
                     {Strata(4), "5,0"}, {Strata(5), "4,3"}, {Strata(6), "3,0"}, {Strata(7), "4,3"}, {Strata(8), "1,1"},
                     // the shown rows add to 77,1; the unrounded ones (77,172) would show 77,2
                     {Edit84, "77,1"},
                     {Edit88, "87,6"},  // 0,1368 · 640 = 87,552
                     {Edit94, "164,7"}, // 77,1 + 87,6
                     {Edit95, "8,4"},
                     {Edit98, "39,3"},   // (4·275 + 12·80) · 0,01908 = 39,305
                     {Edit115, "47,7"},  // 8,4 + 39,3
                     {Edit116, "121,8"}, // 164,7 - 0,9 · 47,7 = 121,77
                     {Edit97, "22,56"},  // 121,8 / 1500 / 0,0036 = 22,556
                     {Label76, "22,56 <= 31,52"}, {Label78, "Wymagania prawne są spełnione!"},
                 },
                 "simplified");
    EXPECT_EQ(b.okno.koloryCzcionki.at(Label78), KolorCzarny);
}

TEST(ObliczE, WholeHouseDetailed)
{
    BudynekTestowy b = Dom();
    b.okno.zaznaczenia[Dokladna] = true;
    ObliczE(b.okno, b.dane);
    ExpectFields(b,
                 {
                     {Edit109, "617"}, {Edit110, "0,41"},
                     // 8,64·10⁻⁵ · ΣAU · S: 56·3640 -> 17,612; 44·3640 -> 13,838; 30·3578 -> 9,274;
                     // 50·3036 -> 13,116; 20·3640 -> 6,290; 12·3640 -> 3,774; 12·2583 -> 2,678;
                     // 12·3640 -> 3,774; 3·3640 -> 0,943
                     {Strata(0), "17,6"}, {Strata(1), "13,8"}, {Strata(2), "9,3"}, {Strata(3), "13,1"},
                     {Strata(4), "6,3"}, {Strata(5), "3,8"}, {Strata(6), "2,7"}, {Strata(7), "3,8"}, {Strata(8), "0,9"},
                     {Edit84, "71,3"},
                     {Edit88, "61,6"}, // c_r 1 · 2,94 · c_w 0,9 · 640 · 3640 · 10⁻⁵ = 61,641
                     {Edit94, "132,9"},
                     {Edit95, "8,4"},
                     // 5328 h / 1000 · 0,0036 = 0,0191808 GJ per W of
                     //   occupants 65·12 = 780, hot water 12·15 + 4·25 = 280, cooking 110·4 = 440,
                     //   lighting 1·15 + 2·30 + 1·45 + children 1·15 = 135, appliances 95·(1 + 2 + 1) = 380
                     // 2015 W -> 38,649
                     {Edit98, "38,6"},
                     {Edit115, "47,0"},
                     {Edit116, "90,6"},  // 132,9 - 0,9 · 47,0
                     {Edit97, "16,78"},  // 90,6 / 1500 / 0,0036 = 16,778
                     {Label76, "16,78 <= 31,52"},
                 },
                 "detailed");
}

TEST(ObliczE, DetailedGainsEachOverTheSeason)
{
    const BudynekTestowy b = Dom(); // 222 heating days
    const double naWat = 222 * 24 / 1000.0 * 0.0036;
    EXPECT_FLOAT_EQ(ObliczZyskiOdMieszkancow(b.okno), 780 * naWat);
    EXPECT_FLOAT_EQ(ObliczZyskiOdCWU(b.okno), 280 * naWat);
    EXPECT_FLOAT_EQ(ObliczZyskiOdGotowania(b.okno), 440 * naWat);
    EXPECT_FLOAT_EQ(ObliczZyskiOdOswietlenia(b.okno), 135 * naWat);
    EXPECT_FLOAT_EQ(ObliczZyskiOdUrzadzen(b.okno), 380 * naWat);

    BudynekTestowy ulamek = Dom();
    ulamek.okno.teksty[Edit14] = "12,5"; // occupants are counted whole
    EXPECT_THROW(ObliczZyskiOdMieszkancow(ulamek.okno), EConvertError);
}

TEST(ObliczE, EveryWindowRowReadsItsOwnOrientation)
{
    EXPECT_EQ(KontrolkaOrientacjiOkna(0), ComboBox3);
    EXPECT_EQ(KontrolkaOrientacjiOkna(1), ComboBox5);
    EXPECT_EQ(KontrolkaOrientacjiOkna(31), ComboBox35);

    const int promieniowanie[] = {350, 220, 145, 235, 310, 160, 165, 320}; // S W N E S-W N-W N-E S-E
    for (int i = 0; i < 8; ++i) EXPECT_EQ(WyznaczPromieniowanieSloneczne(i), promieniowanie[i]);
    EXPECT_EQ(WyznaczPromieniowanieSloneczne(-1), 0);

    // One window at a time, 100 m² at TR 1: Qs = 0,216 · the radiation of that row's orientation.
    for (std::size_t wiersz = 0; wiersz < LiczbaWierszyOkien; ++wiersz) {
        BudynekTestowy b;
        b.dane.oknoPole[wiersz] = "100", b.dane.oknoTR[wiersz] = "1";
        const int orientacja = static_cast<int>((wiersz * 3 + 1) % 8);
        b.okno.indeksy[KontrolkaOrientacjiOkna(wiersz)] = orientacja;
        ObliczE(b.okno, b.dane);
        EXPECT_EQ(b.okno.tekst(Edit95), FormatFloat("0.0", 0.216 * promieniowanie[orientacja])) << wiersz;
    }
}

TEST(ObliczE, LimitFollowsTheShapeFactor)
{
    const struct { float ksztalt, e0; } granice[] = {
        {0.0f, 29}, {0.2f, 29}, {0.5f, 32.6f}, {0.41f, 31.52f}, {0.9f, 37.4f}, {1.5f, 37.4f}};
    for (const auto& g : granice) EXPECT_FLOAT_EQ(WyznaczE0(g.ksztalt), g.e0) << g.ksztalt;
    EXPECT_LT(double{WyznaczE0(0.5f)}, 32.6);
}

TEST(ObliczE, ZeroVolumeIsADivisionByZero)
{
    BudynekTestowy b;
    b.dane.kubaturaOgrzewana = "0";
    b.dane.scianyZewnPoleRazem = "100";
    b.okno.teksty[Edit110] = "0,55"; // from the run before
    EXPECT_THROW(ObliczE(b.okno, b.dane), EZeroDivide);
    EXPECT_EQ(b.okno.tekst(Edit108), "0");
    EXPECT_EQ(b.okno.tekst(Edit109), "100");
    EXPECT_EQ(b.okno.tekst(Edit110), "0,55");

    BudynekTestowy pusty; // nothing at all: 0 / 0
    pusty.dane.kubaturaOgrzewana = "0";
    EXPECT_THROW(ObliczE(pusty.okno, pusty.dane), EInvalidOp);
}

TEST(ObliczE, BadTextStopsAtItsRowKeepingWhatWasWritten)
{
    BudynekTestowy b;
    b.dane.scianaZewnPole[0] = "100", b.dane.scianaZewnU[0] = "0,3";
    b.dane.stropNadPrzejazdemU = "0.3"; // a point, not the decimal comma
    EXPECT_THROW(ObliczE(b.okno, b.dane), EConvertError);
    EXPECT_EQ(b.sg2(0), "10,8");
    EXPECT_EQ(b.sg2(7), "0,0");
    EXPECT_FALSE(b.okno.komorki.contains({SG2, 0, 8}));
    EXPECT_FALSE(b.okno.teksty.contains(Edit84));
}

} // namespace
