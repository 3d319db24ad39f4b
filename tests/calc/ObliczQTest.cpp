#include "calc/NazwyOknaGlownego.h"
#include "calc/ObliczQ.h"
#include "calc/OrientacjaOkien.h"

#include "support/PolaWPamieci.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace orvik;
using namespace orvik::velu1;

namespace {

constexpr int S = 0, N = 2;

// A building with every partition at 0, tw 20, tz -20, basement 5, all windows facing north,
// the simplified method. Only the 32 orientation boxes exist on the window, so reading any other
// combo box fails the test.
struct Budynek {
    TDaneObliczen dane;
    PolaWPamieci pola;

    Budynek()
    {
        dane.visit(Overloaded{
            [](std::string& pole, std::size_t, std::size_t) { pole = "0"; },
            [](std::uint8_t&, std::size_t) {},
        });
        dane.temperaturaWewn = "20";
        dane.temperaturaZewn = "-20";
        dane.temperaturaZewnPiwnicy = "5";
        for (std::size_t i = 0; i < LiczbaWierszyOkien; ++i) pola.indeksy[KontrolkaOrientacjiOkna(i)] = N;
        pola.zaznaczenia[Uproszczona] = true;
    }

    // The text shown in `pole`: a field's, or cell (0, wiersz) of a grid.
    std::string oblicz(NazwaPola pole, int wiersz)
    {
        ObliczQ(pola, dane);
        if (pole.Klasa() != KlasaKontrolki::Siatka) return pola.teksty.at(pole);
        return pola.komorki.at({JakoKlasy<KlasaKontrolki::Siatka>(pole), 0, wiersz});
    }
};

struct PrzypadekQ {
    const char* nazwa;
    std::function<void(Budynek&)> dane;
    NazwaPola pole; // SG3, SG4 or Edit85
    int wiersz;
    const char* oczekiwane;
};

const PrzypadekQ przypadki[] = {
    {"wall 100 m2 U 0,3 at dt 40", [](Budynek& b) { b.dane.scianaZewnPole[3] = "100"; b.dane.scianaZewnU[3] = "0,3"; }, SG3, 0, "1,2"},
    {"window 10 m2 U 2 facing S",
     [](Budynek& b) { b.dane.oknoPole[0] = "10"; b.dane.oknoU[0] = "2,0"; b.pola.indeksy[ComboBox3] = S; }, SG3, 1, "0,7"},
    {"the same window facing N", [](Budynek& b) { b.dane.oknoPole[0] = "10"; b.dane.oknoU[0] = "2,0"; }, SG3, 1, "0,8"},
    {"roofs of AU 100 with k 0,95", [](Budynek& b) { b.dane.dachPole[1] = "50"; b.dane.dachU[1] = "2"; }, SG3, 2, "3,8"},
    {"basement ceiling at tw - 5",
     [](Budynek& b) { b.dane.stropNadPiwnicaPole[1] = "100"; b.dane.stropNadPiwnicaU[1] = "10"; }, SG3, 3, "15,0"},
    {"basement ceiling ignores tz",
     [](Budynek& b) { b.dane.stropNadPiwnicaPole[1] = "100"; b.dane.stropNadPiwnicaU[1] = "10"; b.dane.temperaturaZewn = "-5"; },
     SG3, 3, "15,0"},
    {"separating wall", [](Budynek& b) { b.dane.scianaOddzielajacaPole[1] = "10"; b.dane.scianaOddzielajacaU[1] = "1"; }, SG3, 4, "0,4"},
    {"floor zone I", [](Budynek& b) { b.dane.podlogaStrefa1Pole = "100"; b.dane.podlogaStrefa1U = "0,5"; }, SG3, 5, "2,0"},
    {"floor zone II", [](Budynek& b) { b.dane.podlogaStrefa2Pole = "100"; b.dane.podlogaStrefa2U = "0,25"; }, SG3, 6, "1,0"},
    {"third basement wall", [](Budynek& b) { b.dane.scianaPiwnicyPole[2] = "20"; b.dane.scianaPiwnicyU[2] = "1"; }, SG3, 7, "0,8"},
    {"passage ceiling", [](Budynek& b) { b.dane.stropNadPrzejazdemPole = "30"; b.dane.stropNadPrzejazdemU = "1"; }, SG3, 8, "1,2"},
    {"tw below tz gives a negative row",
     [](Budynek& b) { b.dane.scianaZewnPole[0] = "100"; b.dane.scianaZewnU[0] = "0,3"; b.dane.temperaturaZewn = "30"; }, SG3, 0, "-0,3"},
    {"short-use rooms below the allowance show 0,0",
     [](Budynek& b) { b.dane.kubaturaPonizej12h = "100"; b.dane.kubaturaOgrzewana = "1000"; }, SG4, 1, "0,0"},
    {"long-use rooms above the allowance",
     [](Budynek& b) { b.dane.kubaturaPowyzej12h = "1000"; b.dane.kubaturaOgrzewana = "1000"; }, SG4, 0, "4,6"},
    {"short-use rooms take 7 per m3 of the whole building",
     [](Budynek& b) { b.dane.kubaturaPonizej12h = "1000"; b.dane.kubaturaOgrzewana = "1000"; }, SG4, 1, "6,6"},
    {"c_m of the detailed method",
     [](Budynek& b) {
         b.dane.kubaturaPowyzej12h = "1000";
         b.dane.kubaturaOgrzewana = "1000";
         b.pola.zaznaczenia[Uproszczona] = false;
         b.pola.teksty[Edit294] = "1,5";
     },
     SG4, 0, "11,4"},
    // Each of four rows is 0,06, shown 0,1: Q adds the shown 0,4, not 0,24.
    {"Q adds the displayed values",
     [](Budynek& b) {
         b.dane.scianaZewnPole[0] = "1,5"; b.dane.scianaZewnU[0] = "1";
         b.dane.podlogaStrefa1Pole = "1,5"; b.dane.podlogaStrefa1U = "1";
         b.dane.podlogaStrefa2Pole = "1,5"; b.dane.podlogaStrefa2U = "1";
         b.dane.stropNadPrzejazdemPole = "1,5"; b.dane.stropNadPrzejazdemU = "1";
         b.dane.kubaturaPowyzej12h = "1000"; b.dane.kubaturaOgrzewana = "1000";
     },
     Edit85, 0, "5,0"},
};

TEST(ObliczQ, WorkedFigures)
{
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Budynek b;
        p.dane(b);
        EXPECT_EQ(b.oblicz(p.pole, p.wiersz), p.oczekiwane);
    }
}

TEST(ObliczQ, EveryWindowRowCountsOnceWithItsOwnUAndOrientation)
{
    Budynek b;
    for (int i = 0; i < 32; ++i) {
        b.dane.oknoPole[static_cast<std::size_t>(i)] = "10";
        b.dane.oknoU[static_cast<std::size_t>(i)] = std::to_string(i + 1);
    }
    // Rows 2 and 32 face south: 10 · 2 · 0,1 and 10 · 32 · 0,1 less than facing north.
    b.pola.indeksy[ComboBox5] = S;
    b.pola.indeksy[ComboBox35] = S;
    EXPECT_EQ(b.oblicz(SG3, 1), "209,8"); // (5280 - 2 - 32) / 1000 · 40
}

TEST(ObliczQ, QIsTheSumOfTheElevenShownValues)
{
    Budynek b;
    b.dane.scianaZewnPole[0] = "100"; b.dane.scianaZewnU[0] = "0,3";
    b.dane.oknoPole[5] = "10"; b.dane.oknoU[5] = "2";
    b.dane.dachPole[0] = "100"; b.dane.dachU[0] = "1";
    b.dane.podlogaStrefa2Pole = "100"; b.dane.podlogaStrefa2U = "0,25";
    b.dane.kubaturaPowyzej12h = "1000"; b.dane.kubaturaPonizej12h = "1000"; b.dane.kubaturaOgrzewana = "1000";
    // Rows 1,2 + 0,8 + 3,8 + 1,0, ventilation 4,6 + 6,6.
    EXPECT_EQ(b.oblicz(Edit85, 0), "18,0");
}

TEST(ObliczQ, TheSimplifiedMethodDoesNotReadCm)
{
    Budynek b;
    b.pola.teksty[Edit294] = "abc";
    b.dane.kubaturaPowyzej12h = "1000";
    b.dane.kubaturaOgrzewana = "1000";
    EXPECT_EQ(b.oblicz(SG4, 0), "4,6");

    b.pola.zaznaczenia[Uproszczona] = false;
    EXPECT_THROW(ObliczQ(b.pola, b.dane), EConvertError);
}

TEST(ObliczQ, AFieldThatDoesNotConvertReachesTheCaller)
{
    Budynek b;
    b.dane.dachU[3] = "";
    EXPECT_THROW(ObliczQ(b.pola, b.dane), EConvertError);
}

TEST(ObliczQ, OrientationFactors)
{
    const float oczekiwane[] = {0.9f, 0.95f, 1.0f, 0.95f, 0.9f, 1.0f, 1.0f, 0.9f};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(WyznaczWspolczynnikOrientacji(i), oczekiwane[i]) << i;
    EXPECT_EQ(WyznaczWspolczynnikOrientacji(-1), 1.0f); // nothing chosen: no reduction
}

} // namespace
