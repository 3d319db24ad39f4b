#include "calc/Stopniodni.h"

#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orvik;

namespace {

KomorkiStacji siatka(const char* te, const char* ld)
{
    KomorkiStacji komorki;
    for (auto& miesiac : komorki) miesiac = {te, ld};
    return komorki;
}

TEST(Stopniodni, SumsTheMonthsAsTyped)
{
    KomorkiStacji jedenMiesiac = siatka("-2,5", "0");
    jedenMiesiac[0][1] = "30";
    EXPECT_FLOAT_EQ(ObliczStopniodni(jedenMiesiac, 20), 675.0f);

    const KomorkiStacji bezSezonu = siatka("5", "0");
    EXPECT_EQ(ObliczStopniodni(bezSezonu, 20), 0.0f);
    EXPECT_EQ(ObliczStopniodniZProgiem(bezSezonu, 20, 8), 0.0f);
    EXPECT_EQ(ObliczDniOgrzewania(bezSezonu), 0);

    KomorkiStacji cieply = siatka("0", "0");
    cieply[6] = {"25", "10"}; // a month warmer than inside lowers the sum
    EXPECT_FLOAT_EQ(ObliczStopniodni(cieply, 20), -50.0f);
}

TEST(Stopniodni, TheThresholdFloorsTheMonthTemperature)
{
    KomorkiStacji komorki = siatka("0", "0");
    komorki[0] = {"5", "10"}; // below the floor of 8: counts (20 - 8)
    komorki[1] = {"9", "10"}; // above it: counts (20 - 9)
    komorki[2] = {"8", "10"}; // equal: its own value
    EXPECT_FLOAT_EQ(ObliczStopniodniZProgiem(komorki, 20, 8), 120.0f + 110.0f + 120.0f);
}

TEST(Stopniodni, SumsInSinglePrecision)
{
    // A season of some 3800 K·day keeps about seven significant digits.
    KomorkiStacji komorki = siatka("0,1", "0");
    for (int m : {0, 1, 2, 3, 9, 10, 11}) komorki[m] = {"-1,37", "31"};
    komorki[1][1] = "28";
    komorki[3][1] = "30";
    komorki[10][1] = "30";
    double exact = 0; // the same season in double precision
    for (const auto& miesiac : komorki) exact += std::stod(miesiac[1]) * (20 - (miesiac[0] == "-1,37" ? -1.37 : 0.1));
    const float sd = ObliczStopniodni(komorki, 20);
    EXPECT_NEAR(sd, exact, 0.001);
    float expected = 0;
    for (const auto& miesiac : komorki)
        expected = static_cast<float>(expected + std::stod(miesiac[1]) * (20 - (miesiac[0] == "-1,37" ? -1.37 : 0.1)));
    EXPECT_EQ(sd, expected);
}

TEST(Stopniodni, BadCellsRaiseConversionErrors)
{
    KomorkiStacji ulamek = siatka("0", "0");
    ulamek[0][1] = "30,5";
    EXPECT_FLOAT_EQ(ObliczStopniodni(ulamek, 20), 610.0f);
    EXPECT_THROW(ObliczDniOgrzewania(ulamek), EConvertError);

    KomorkiStacji pusta = siatka("0", "0");
    pusta[5][0] = "";
    EXPECT_THROW(ObliczStopniodni(pusta, 20), EConvertError);
    EXPECT_THROW(ObliczStopniodniZProgiem(pusta, 20, 8), EConvertError);

    EXPECT_THROW(ObliczDniOgrzewania(siatka("0", "2000000000")), EIntOverflow);
}

// The cell the station check names first: every temperature is looked at before the day counts.
TEST(Stopniodni, FirstBadStationCellInTheOrderOfTheCheck)
{
    struct Przypadek {
        const char* opis;
        int miesiac, wiersz;
        const char* tekst;
        std::optional<KomorkaStacji> oczekiwana;
    };
    const Przypadek przypadki[] = {
        {"a negative temperature with a fraction", 3, 0, "-2,5", std::nullopt},
        {"an empty temperature", 5, 0, "", KomorkaStacji{5, 0}},
        {"letters for a temperature", 11, 0, "abc", KomorkaStacji{11, 0}},
        {"a day count with a fraction", 2, 1, "20,5", KomorkaStacji{2, 1}},
        {"an empty day count", 0, 1, "", KomorkaStacji{0, 1}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        KomorkiStacji komorki = siatka("-1,5", "30");
        komorki[static_cast<std::size_t>(p.miesiac)][static_cast<std::size_t>(p.wiersz)] = p.tekst;
        EXPECT_EQ(PierwszaBlednaKomorkaStacji(komorki), p.oczekiwana);
    }

    KomorkiStacji obie = siatka("0", "30");
    obie[0][1] = "x";
    obie[11][0] = "x";
    EXPECT_EQ(PierwszaBlednaKomorkaStacji(obie), (KomorkaStacji{11, 0}));
}

} // namespace
