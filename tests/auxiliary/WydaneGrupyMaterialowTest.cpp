// The shipped material groups against their readable source: every material names the table its
// values come from, and its λ for the humid working conditions follows from the moisture
// conversion with its class's coefficients, as the group file holds it.
#include "auxiliary/dane/Materialy.h"
#include "platform/base/Numbers.h"
#include "ZrodloKatalogu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace orvik {
namespace {

namespace fs = std::filesystem;

const fs::path wydane = ORVIK_SHIPPED_DATA_DIR;
const fs::path zrodla = ORVIK_DATA_SRC_DIR;

struct Klasa {
    std::string wielkosc;  // "u", "psi", "stała", "brak"
    double w50 = 0, w80 = 0, f = 0;
};

struct Wiersz {
    int grupa;
    std::string nazwa, lambda, stan, klasa, kod, zrodlo;
};

std::map<std::string, Klasa> Klasy()
{
    std::map<std::string, Klasa> klasy;
    katalogi::CzytajWiersze((zrodla / "wilgotnosc.csv").string(), [&](const std::string& linia, int) {
        const auto p = katalogi::PolaWiersza(linia);
        Klasa k{p.at(1)};
        if (k.wielkosc == "u" || k.wielkosc == "psi") k = {k.wielkosc, StrToFloat(p[2]), StrToFloat(p[3]), StrToFloat(p[4])};
        klasy[p[0]] = k;
    });
    return klasy;
}

std::vector<Wiersz> Wiersze()
{
    std::vector<Wiersz> wiersze;
    katalogi::CzytajWiersze((zrodla / "grupyMaterialow.csv").string(), [&](const std::string& linia, int) {
        const auto p = katalogi::PolaWiersza(linia);
        wiersze.push_back({std::stoi(p.at(0)), p.at(1), p.at(2), p.at(3), p.at(4), p.at(7), p.at(8)});
    });
    return wiersze;
}

// A text of at most 6 characters holding `oczekiwana` to as many decimals as fit.
void ExpectRounded(const std::string& tekst, double oczekiwana, const std::string& co)
{
    EXPECT_LE(tekst.size(), 6u) << co;
    const int calosci = static_cast<int>(std::to_string(static_cast<long long>(oczekiwana)).size());
    const int miejsca = std::min(4, 6 - calosci - 1);
    EXPECT_NEAR(StrToFloat(tekst), oczekiwana, 0.5 * std::pow(10.0, -miejsca) + 1e-12) << co << ": " << tekst;
}

TEST(WydaneGrupyMaterialow, EveryMaterialNamesItsTableAndItsHumidLambdaFollowsFromItsMoistureClass)
{
    const auto klasy = Klasy();
    const auto wiersze = Wiersze();
    ASSERT_GT(wiersze.size(), 200u);
    std::map<int, std::vector<std::string>> nazwyGrup;
    for (const Wiersz& w : wiersze) nazwyGrup[w.grupa].push_back(w.nazwa);

    std::map<int, int> pozycja;
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE(std::to_string(w.grupa) + " " + w.nazwa);
        const int i = pozycja[w.grupa]++;
        const fs::path plik = SciezkaGrupy(wydane, w.grupa);
        ASSERT_EQ(WczytajGrupe(plik).nazwy(), nazwyGrup[w.grupa]);
        const TMaterial m = CzytajMaterial(plik, i);

        // A standard and its table, or the declared class of a product standard; a well-ventilated
        // air layer is no value at all: the calculation leaves it out.
        EXPECT_EQ(w.zrodlo.rfind("PN-", 0), 0u);
        const bool tablica = w.zrodlo.find("tabl") != std::string::npos;
        const bool klasaDeklarowana = w.zrodlo.find("deklarowana klasa lambda D") != std::string::npos;
        EXPECT_TRUE(tablica || klasaDeklarowana || m.kod == "D") << w.zrodlo;
        const double srednio = StrToFloat(m.lambdaSrednioWilgotne);
        const double wilgotne = StrToFloat(m.lambdaWilgotne);
        if (m.kod != "D") {
            EXPECT_GT(srednio, 0);
        }

        ASSERT_EQ(klasy.count(w.klasa), 1u) << w.klasa;
        const Klasa& k = klasy.at(w.klasa);
        EXPECT_GE(wilgotne, srednio);
        if (k.wielkosc == "stała" || k.wielkosc == "brak") {
            EXPECT_EQ(m.lambdaWilgotne, m.lambdaSrednioWilgotne);
            EXPECT_EQ(m.lambdaSrednioWilgotne, w.lambda);
            continue;
        }
        // λ2 = λ1 · exp(f · (w2 − w1)); a dry value is brought to 23 °C / 50 % from w = 0.
        if (w.stan == "suchy") ExpectRounded(m.lambdaSrednioWilgotne, StrToFloat(w.lambda) * std::exp(k.f * k.w50), "23/50");
        else EXPECT_EQ(m.lambdaSrednioWilgotne, w.lambda);
        ExpectRounded(m.lambdaWilgotne, srednio * std::exp(k.f * (k.w80 - k.w50)), "23/80");
    }
}

bool BetonKomorkowy(const std::string& nazwa) { return nazwa.find("betonu komórkowego") != std::string::npos; }

TEST(WydaneGrupyMaterialow, MasonryHoldsTheBrickAndCellularConcreteWallsAndConcreteTheCementTile)
{
    const std::vector<std::string> mury = WczytajGrupe(SciezkaGrupy(wydane, 10)).nazwy();
    EXPECT_EQ(mury.size(), 16u);
    EXPECT_EQ(std::count_if(mury.begin(), mury.end(), BetonKomorkowy), 9);
    // The walls shipped before keep their places in the list, where users and scripts pick them.
    const std::vector<std::string> ceglane = {"Mur z cegły ceramicznej pełnej", "Mur z cegły ceramicznej dziurawki",
                                              "Mur z cegły ceramicznej kratówki", "Mur z cegły klinkierowej",
                                              "Mur z cegły silikatowej pełnej", "Mur z cegły silikatowej drążonej 1600 kg/m3"};
    EXPECT_TRUE(std::equal(ceglane.begin(), ceglane.end(), mury.begin(), mury.begin() + std::min<std::size_t>(6, mury.size())));

    const auto ma = [](int grupa, const std::string& nazwa) {
        const std::vector<std::string> nazwy = WczytajGrupe(SciezkaGrupy(wydane, grupa)).nazwy();
        return std::find(nazwy.begin(), nazwy.end(), nazwa) != nazwy.end();
    };
    EXPECT_TRUE(ma(1, "Dachówka cementowa"));
    EXPECT_FALSE(ma(11, "Dachówka cementowa"));
    EXPECT_TRUE(ma(11, "Dachówka ceramiczna"));
}

// Fired clay, calcium silicate and mortar hold more water in humid air; cellular concrete has no
// moisture coefficients here, so its walls keep λ.
TEST(WydaneGrupyMaterialow, EveryBrickWallAndMortarIsWorseInHumidConditions)
{
    for (const int grupa : {10, 18}) {
        const fs::path plik = SciezkaGrupy(wydane, grupa);
        const std::vector<std::string> nazwy = WczytajGrupe(plik).nazwy();
        ASSERT_GT(nazwy.size(), 0u);
        int wilgotniejszych = 0, ceglanych = 0;
        for (std::size_t i = 0; i < nazwy.size(); ++i) {
            SCOPED_TRACE(nazwy[i]);
            const TMaterial m = CzytajMaterial(plik, static_cast<int>(i));
            const bool wilgotniejszy = StrToFloat(m.lambdaWilgotne) > StrToFloat(m.lambdaSrednioWilgotne) * 1.04;
            if (BetonKomorkowy(m.nazwa)) {
                EXPECT_EQ(m.lambdaWilgotne, m.lambdaSrednioWilgotne);
                continue;
            }
            ++ceglanych;
            wilgotniejszych += wilgotniejszy;
            if (grupa == 10) {
                EXPECT_TRUE(wilgotniejszy);
            }
        }
        if (grupa == 10) EXPECT_EQ(ceglanych, 7);
        else EXPECT_GE(wilgotniejszych, 4);
    }
}

} // namespace
} // namespace orvik
