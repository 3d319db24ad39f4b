// The U-value calculation on the calculator's texts, with the shipped pressure table.
#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/TabliceU.h"
#include "auxiliary/dane/TablicaCisnien.h"
#include "auxiliary/dane/WspolczynnikU.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <unistd.h>
#include <vector>

namespace orvik {
namespace {

const std::filesystem::path shipped = ORVIK_SHIPPED_DATA_DIR;

TablicaCisnien ShippedPressures()
{
    TablicaCisnien tablica{};
    WczytajTabliceCisnien(shipped / "cis.dta", tablica);
    return tablica;
}

WarstwaU Warstwa(const std::string& d, const std::string& lambda, const std::string& kod = "")
{
    return {lambda, lambda, d, kod};
}

// A partition of kind "Ściana zewnętrzna" at 20 / -20 °C, no corrections.
DaneU Sciana(std::vector<WarstwaU> warstwy)
{
    DaneU d;
    d.warstwy = std::move(warstwy);
    d.rsi = "0,13";
    d.rse = "0,04";
    d.ti = "20";
    d.te = "-20";
    return d;
}

WynikU Oblicz(DaneU& dane)
{
    auto wynik = ObliczU(dane, ShippedPressures());
    if (auto* blad = std::get_if<BladDanychU>(&wynik)) throw std::runtime_error(blad->komunikat);
    return std::get<WynikU>(wynik);
}

BladDanychU Blad(DaneU dane)
{
    auto wynik = ObliczU(dane, ShippedPressures());
    if (!std::holds_alternative<BladDanychU>(wynik)) throw std::runtime_error("no error");
    return std::get<BladDanychU>(wynik);
}

TEST(TabliceU, LookupClampsAtBothEndsAndInterpolatesWithASinglePrecisionSlope)
{
    struct Case {
        KierunekStrumienia kierunek;
        double d;
        float r;
    };
    const Case cases[] = {
        {KierunekStrumienia::Poziomy, 0.02, 0.175f},  // 0.17 + 0.005 · 1.0
        {KierunekStrumienia::Poziomy, 0.01, 0.15f},   // a row of its own
        {KierunekStrumienia::WDol, 0.5, 0.23f},       // beyond the last row
        {KierunekStrumienia::WGore, -1, 0.0f},        // below the first
        {KierunekStrumienia::WDol, 0.2, 0.225f},
    };
    for (const Case& c : cases) EXPECT_NEAR(OporWarstwyPowietrza(c.kierunek, c.d), c.r, 1e-6) << c.d;

    const std::array<float, 3> xs = {0, 0.3f, 1};
    const std::array<float, 3> ys = {0, 1, 2};
    const float slope = static_cast<float>(1.0 / 0.3f);
    EXPECT_EQ(WartoscZTablicy(xs, ys, 0.1), static_cast<float>(0.1 * slope));
}

TEST(TabliceU, GroundResistancesAsTheFieldsShowThem)
{
    EXPECT_EQ(TekstOporuGruntuStrefyII("8", "2"), "1,000");
    EXPECT_EQ(TekstOporuGruntuStrefyII("8", "0,5"), "0,375");
    EXPECT_EQ(TekstOporuGruntuStrefyII("8", ""), "");
    EXPECT_EQ(TekstOporuGruntuStrefyII("x", "2"), "");
    EXPECT_EQ(TekstOporuGruntuSciany("0,3"), "0,200");
    EXPECT_EQ(TekstOporuGruntuSciany("0,6"), "0,240");
    EXPECT_EQ(TekstOporuGruntuSciany("12"), "1,900");
    EXPECT_EQ(TekstOporuGruntuSciany("1,5"), "0,500");
    EXPECT_EQ(TekstOporuGruntuSciany(""), "");
}

TEST(TabliceU, LinearBridgeAdditions)
{
    EXPECT_EQ(FormatFloat("0.00", DodatekElementowPionowych(0, 0, 0)), "0,05");
    EXPECT_EQ(FormatFloat("0.00", DodatekElementowPionowych(1, 2, 0)), "0,30");
    EXPECT_EQ(FormatFloat("0.00", DodatekElementowPionowych(2, 2, 1)), "0,25");
    EXPECT_EQ(FormatFloat("0.00", DodatekElementowPoziomych(3)), "0,20");
    EXPECT_EQ(FormatFloat("0.00", DodatekOtworow(0)), "0,50");
    EXPECT_EQ(FormatFloat("0.00", DodatekOtworow(4)), "0,10");
    EXPECT_THROW(DodatekElementowPionowych(3, 0, 0), std::out_of_range);
    EXPECT_THROW(DodatekOtworow(-1), std::out_of_range);
}

TEST(TablicaCisnien, TheShippedTableHoldsTheStandardsPressures)
{
    const TablicaCisnien t = ShippedPressures();
    EXPECT_EQ(FormatFloat("0.0", t[0]), "69,4");
    EXPECT_EQ(FormatFloat("0.0", t[24]), "610,5");
    EXPECT_EQ(FormatFloat("0.0", t[34]), "1227,3");
    EXPECT_EQ(FormatFloat("0.0", t[44]), "2337,0");
    EXPECT_EQ(FormatFloat("0.0", t[54]), "4240,5");
    EXPECT_EQ(std::filesystem::file_size(shipped / "cis.dta"), 55 * 8u);
}

// Nothing outside the 55 elements is ever read: temperatures beyond the table read its ends.
TEST(TablicaCisnien, PressuresBetweenDegreesAndBeyondTheTable)
{
    const TablicaCisnien t = ShippedPressures();
    EXPECT_DOUBLE_EQ(CisnienieNasycenia(t, 10.5), t[34] + 0.5 * (t[35] - t[34]));
    EXPECT_DOUBLE_EQ(CisnienieNasycenia(t, 30), t[54]);
    EXPECT_DOUBLE_EQ(CisnienieNasycenia(t, 45), t[54]);
    EXPECT_DOUBLE_EQ(CisnienieNasycenia(t, -24), t[0]);
    EXPECT_DOUBLE_EQ(CisnienieNasycenia(t, -40), t[0]);
    EXPECT_DOUBLE_EQ(CisnienieNasycenia(t, std::numeric_limits<double>::quiet_NaN()), t[0]);
}

TEST(TablicaCisnien, AMissingFileIsReportedAndTheTableKept)
{
    const auto dir = std::filesystem::temp_directory_path() / ("orvik_cisnienia_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    TablicaCisnien t{};
    t.fill(7);
    try {
        WczytajTabliceCisnien(dir / "cis.dta", t);
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Błąd - brak pliku ciśnień \"cis.dta\"!");
    }
    EXPECT_EQ(t[0], 7);
}

// The first 55 values are the table whatever follows them; fewer, or values that are no rising
// pressures, are a damaged file, and the table keeps what it held.
TEST(TablicaCisnien, TheFirst55ValuesAreReadAndAnythingLessIsDamage)
{
    const auto dir = std::filesystem::temp_directory_path() / ("orvik_cisnienia_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto plik = dir / "cis.dta";
    std::vector<double> wzor;
    for (int k = 0; k < 55; ++k) wzor.push_back(100.0 + 10 * k);
    const auto zapisz = [&](const std::vector<double>& wartosci, const std::string& dopisek) {
        std::ofstream out(plik, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(wartosci.data()), std::streamsize(wartosci.size() * sizeof(double)));
        out << dopisek;
    };
    const auto zmieniony = [&](std::size_t k, double wartosc) {
        std::vector<double> w = wzor;
        w[k] = wartosc;
        return w;
    };
    struct Przypadek {
        const char* opis;
        std::vector<double> wartosci;
        std::string dopisek;
        bool czytany;
    };
    std::vector<double> dluzszy = wzor;
    dluzszy.push_back(-1);
    const Przypadek przypadki[] = {
        {"exactly 55", wzor, "", true},
        {"one value more", dluzszy, "", true},
        {"one byte more", wzor, "x", true},
        {"a flat stretch", zmieniony(30, wzor[29]), "", true},
        {"54 values", {wzor.begin(), wzor.end() - 1}, "", false},
        {"54 values and a part", {wzor.begin(), wzor.end() - 1}, "abc", false},
        {"empty", {}, "", false},
        {"a falling value", zmieniony(30, 1), "", false},
        {"zero", zmieniony(0, 0), "", false},
        {"negative", zmieniony(0, -5), "", false},
        {"not a number", zmieniony(10, std::numeric_limits<double>::quiet_NaN()), "", false},
        {"infinite", zmieniony(54, std::numeric_limits<double>::infinity()), "", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zapisz(p.wartosci, p.dopisek);
        TablicaCisnien t{};
        t.fill(7);
        if (p.czytany) {
            WczytajTabliceCisnien(plik, t);
            for (std::size_t k = 0; k < t.size(); ++k) EXPECT_EQ(t[k], p.wartosci[k]);
            continue;
        }
        try {
            WczytajTabliceCisnien(plik, t);
            ADD_FAILURE() << "read";
        } catch (const EUszkodzonaTablicaCisnien& e) {
            EXPECT_STREQ(e.what(), "Błąd - plik ciśnień \"cis.dta\" jest uszkodzony!");
        }
        for (double v : t) EXPECT_EQ(v, 7);
    }
    std::filesystem::remove_all(dir);
}

TEST(LayerCodes, AirLayersGetTheirEquivalentConductivity)
{
    std::vector<WarstwaU> w = {Warstwa("0,02", "", "NP")};
    UstawWarstwyNiewentylowane(w);
    EXPECT_EQ(w[0].lambda, "0,114");
    EXPECT_EQ(w[0].lambdaInna, "0,114");

    // A slightly ventilated layer gets half the table resistance, or 0.15 when the layers outside
    // it resist more than 0.15.
    for (const auto& [zewnetrzny, lambda] : {std::pair{"0,10", "0,556"}, std::pair{"0,20", "0,333"}}) {
        std::vector<WarstwaU> s = {Warstwa("0,05", "", "SP"), Warstwa(zewnetrzny, "1")};
        UstawWarstwySlaboWentylowane(s);
        OgraniczWarstwySlaboWentylowane(s);
        EXPECT_EQ(s[0].lambda, lambda) << zewnetrzny;
    }
}

TEST(LayerCodes, AWellVentilatedLayerCutsOffEverythingOutsideIt)
{
    DaneU d = Sciana({Warstwa("0,25", "0,77"), Warstwa("0,04", "", "D"), Warstwa("0,12", "0,5")});
    const WynikU wynik = Oblicz(d);
    EXPECT_EQ(d.warstwy[1].lambda, "0");
    EXPECT_EQ(d.warstwy[1].lambdaInna, "");
    EXPECT_FLOAT_EQ(wynik.u0, static_cast<float>(1 / (static_cast<float>(0.25 / 0.77) + 0.13f + 0.04f)));

    // A first layer well ventilated: ΣR = 0, and the gap correction has nothing to share.
    DaneU pierwsza = Sciana({Warstwa("0,04", "", "D"), Warstwa("0,25", "0,77")});
    pierwsza.nieszczelnosci = true;
    pierwsza.warstwaNieszczelnosci = "2";
    pierwsza.poziomNieszczelnosci = "0,04";
    EXPECT_EQ(Oblicz(pierwsza).tekstUk, "5,882");  // 1 / (0,13 + 0,04)
}

TEST(ObliczU, AnExternalWallWithItsCorrections)
{
    DaneU d = Sciana({Warstwa("0,015", "0,70"), Warstwa("0,25", "0,77"), Warstwa("0,10", "0,040"), Warstwa("0,005", "0,70")});
    EXPECT_EQ(Oblicz(d).tekstUk, "0,331");

    d.nieszczelnosci = true;
    d.warstwaNieszczelnosci = "3";
    d.poziomNieszczelnosci = "0,01";
    d.laczniki = true;
    d.alfa = "6";
    d.lambdaLacznika = "50";
    d.liczbaLacznikow = "6";
    d.przekrojLacznika = "0,0000126";
    d.mostkiUproszczone = 1;
    EXPECT_EQ(Oblicz(d).tekstUk, "0,411");
}

TEST(ObliczU, TheLinearBridgeAdditionsChosenOnTheirPage)
{
    const auto uk = [](const std::function<void(DaneU&)>& ustaw) {
        DaneU d = Sciana({Warstwa("1", "1")});  // U0 = 1 / 1,17
        ustaw(d);
        return Oblicz(d).uk - static_cast<float>(1 / 1.17f);
    };
    EXPECT_NEAR(uk([](DaneU& d) { d.mostkiUproszczone = 2; }), 0.15, 1e-6);
    EXPECT_NEAR(uk([](DaneU& d) { d.mostkiUproszczone = -1; }), 0, 1e-6);
    // The computed value stands alone.
    EXPECT_NEAR(uk([](DaneU& d) {
        d.mostkiUproszczone = 2;
        d.mostkiObliczone = true;
        d.dodatekObliczony = "0,07";
        d.dodatekPionowy = "0,30";
    }), 0.07, 1e-6);
    // A light floor adds nothing although its field shows a value.
    EXPECT_NEAR(uk([](DaneU& d) {
        d.elementyPionowe = true;
        d.dodatekPionowy = "0,10";
        d.elementyPoziome = true;
        d.dodatekPoziomy = "0,05";
        d.otwory = true;
        d.dodatekOtworow = "0,20";
    }), 0.30, 1e-6);
    EXPECT_NEAR(uk([](DaneU& d) {
        d.elementyPoziome = true;
        d.ciezkaPodloga = true;
        d.dodatekPoziomy = "0,05";
        d.dodatekWlasny = true;
        d.dodatek = "0,02";
    }), 0.07, 1e-6);
}

TEST(ObliczU, AnInvertedRoofFillsR1AndRTAndReusesTheirRoundedTexts)
{
    DaneU d = Sciana({Warstwa("0,15", "2,5"), Warstwa("0,01", "0,18"), Warstwa("0,10", "0,035"), Warstwa("0,05", "2,0")});
    d.rsi = "0,10";
    d.stropodachOdwrocony = true;
    d.opad = "2";
    d.drenaz = "0,5";
    d.wspolczynnikX = "0,04";
    d.warstwaMembrany = "2";
    const WynikU pierwszy = Oblicz(d);
    ASSERT_TRUE(pierwszy.oporNadMembrana && pierwszy.oporCalkowity);
    EXPECT_EQ(*pierwszy.oporNadMembrana, "2,92");
    EXPECT_EQ(*pierwszy.oporCalkowity, "3,00");
    EXPECT_EQ(pierwszy.tekstUk, "0,357");

    d.oporNadMembrana = *pierwszy.oporNadMembrana;
    d.oporCalkowity = *pierwszy.oporCalkowity;
    const WynikU drugi = Oblicz(d);
    EXPECT_FALSE(drugi.oporNadMembrana || drugi.oporCalkowity);
    EXPECT_EQ(drugi.tekstUk, "0,357");
    EXPECT_NE(drugi.uk, pierwszy.uk);

    // No resistance to divide by: the correction's error, no result.
    d.oporCalkowity = "0";
    const BladDanychU blad = Blad(d);
    EXPECT_EQ(blad.komunikat, "Błąd - poprawka dla stropodachów odwróconych!");
    EXPECT_EQ(blad.strona, 1);
}

TEST(ObliczU, SurfaceCondensationAgainstTheDewPoint)
{
    DaneU d = Sciana({Warstwa("0,38", "0,77")});
    WynikU wynik = Oblicz(d);
    EXPECT_EQ(wynik.punktRosy, 10.7);
    EXPECT_EQ(wynik.kondensacja, false);
    EXPECT_EQ(wynik.bezOceny, "");

    d.wilgotne = true;
    wynik = Oblicz(d);
    EXPECT_EQ(wynik.kondensacja, true);

    // At or below 0 °C inside the search stops at 0 at once.
    d.wilgotne = false;
    d.ti = "0";
    EXPECT_EQ(Oblicz(d).punktRosy, 0);
}

// The pressure table ends at -24 and +30 °C, and its ends are no pressures of a colder or warmer
// room: beyond them U is computed and the verdict withheld, with the reason, never judged from
// the table's end (a sauna at 90 °C read as 30 °C passed although its surface lies below the dew
// point).
TEST(ObliczU, NoCondensationVerdictForARoomBeyondThePressureTable)
{
    const std::string poza = "Nie oceniono kondensacji pary wodnej: temperatura wewnętrzna ";
    const std::string tablica = " °C leży poza tablicą ciśnień (od -24 do +30 °C).";
    const struct {
        const char* ti;
        const char* te;
        std::optional<bool> kondensacja;
        std::string bezOceny;
    } przypadki[] = {
        {"30", "20", false, ""},
        {"-24", "-30", true, ""},
        {"90", "20", std::nullopt, poza + "90" + tablica},
        {"31", "-20", std::nullopt, poza + "31" + tablica},
        {"100", "-60", std::nullopt, poza + "100" + tablica},
        {"-25", "-30", std::nullopt, poza + "-25" + tablica},
        {"-60", "-60", std::nullopt, poza + "-60" + tablica},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ti);
        DaneU d = Sciana({Warstwa("0,16", "0,77")});
        d.ti = p.ti;
        d.te = p.te;
        const WynikU wynik = Oblicz(d);
        EXPECT_EQ(wynik.tekstUk, "2,647");
        EXPECT_EQ(wynik.kondensacja, p.kondensacja);
        EXPECT_EQ(wynik.punktRosy.has_value(), p.kondensacja.has_value());
        EXPECT_EQ(wynik.bezOceny, p.bezOceny);
    }

    // A table whose pressures never reach the room's gives no dew point within it either.
    DaneU d = Sciana({Warstwa("0,16", "0,77")});
    TablicaCisnien zera{};
    const WynikU wynik = std::get<WynikU>(ObliczU(d, zera));
    EXPECT_FALSE(wynik.kondensacja);
    EXPECT_EQ(wynik.bezOceny, "Nie oceniono kondensacji pary wodnej: punkt rosy leży poza tablicą ciśnień (od -24 do +30 °C).");
}

TEST(ObliczU, ChecksInTheirOrderWithPageAndFocus)
{
    struct Case {
        const char* opis;
        std::function<void(DaneU&)> ustaw;
        int strona;
        const char* komunikat;
        std::optional<NazwaPola> fokus;
    };
    const Case cases[] = {
        {"no layers", [](DaneU& d) { d.warstwy.clear(); }, -1, "Nie wprowadziłeś warstw przegrody!", std::nullopt},
        {"two roof spaces", [](DaneU& d) { d.warstwy = {Warstwa("1", "1", "PD"), Warstwa("1", "1", "PD")}; }, -1,
         "Wprowadziłeś więcej niż 1 przestrzeń dachową!", std::nullopt},
        {"gap level", [](DaneU& d) { d.nieszczelnosci = true; d.warstwaNieszczelnosci = "1"; d.poziomNieszczelnosci = "x"; },
         1, "Błąd - nieszczelność w warstwie izolacji!", std::nullopt},
        {"gap layer 3 of 2", [](DaneU& d) { d.nieszczelnosci = true; d.warstwaNieszczelnosci = "3"; d.poziomNieszczelnosci = "0,01"; },
         1, "Błąd - numer warstwy zawierającej nieszczelność!", velu2::Edit1},
        {"gap layer 1,5", [](DaneU& d) { d.nieszczelnosci = true; d.warstwaNieszczelnosci = "1,5"; d.poziomNieszczelnosci = "0"; },
         1, "Błąd - numer warstwy zawierającej nieszczelność!", velu2::Edit1},
        {"fastener α", [](DaneU& d) { d.laczniki = true; d.lambdaLacznika = "50"; d.liczbaLacznikow = "4"; d.przekrojLacznika = "1"; },
         1, "Błąd - łączniki mechaniczne!", std::nullopt},
        {"fasteners -1", [](DaneU& d) { d.laczniki = true; d.alfa = "6"; d.lambdaLacznika = "50"; d.liczbaLacznikow = "-1"; d.przekrojLacznika = "1"; },
         1, "Błąd - numer warstwy zawierającej nieszczelność - liczba łączników musi być liczbą naturalną!", velu2::Edit3},
        {"own addition", [](DaneU& d) { d.dodatekWlasny = true; }, 1, "Błąd - dodatek własny!", std::nullopt},
        {"membrane not whole", [](DaneU& d) { d.stropodachOdwrocony = true; d.opad = d.drenaz = d.wspolczynnikX = "1"; d.warstwaMembrany = "1,0"; },
         1, "Błąd - poprawka dla stropodachów odwróconych!", std::nullopt},
        {"R1 not a number", [](DaneU& d) { d.stropodachOdwrocony = true; d.opad = d.drenaz = d.wspolczynnikX = d.warstwaMembrany = "1"; d.oporNadMembrana = " "; },
         1, "Błąd - poprawka dla stropodachów odwróconych!", std::nullopt},
        {"membrane 0", [](DaneU& d) { d.stropodachOdwrocony = true; d.opad = d.drenaz = d.wspolczynnikX = "1"; d.warstwaMembrany = "0"; },
         1, "Błąd - poprawka dla stropodachów odwróconych!", velu2::Edit19},
        {"membrane last", [](DaneU& d) { d.stropodachOdwrocony = true; d.opad = d.drenaz = d.wspolczynnikX = "1"; d.warstwaMembrany = "2"; },
         1, "Błąd - warstwa będąca membraną wodochronną nie może być ostatnią warstwą przegrody!", velu2::Edit19},
        {"computed bridges", [](DaneU& d) { d.mostkiObliczone = true; }, 2,
         "Błąd - obliczeniowy dodatek wyrażający wpływ mostków liniowych!", std::nullopt},
        {"vertical", [](DaneU& d) { d.elementyPionowe = true; }, 2,
         "Błąd - dodatek wyrażający wpływ mostków liniowych - pionowe elementy budynku!", std::nullopt},
        {"horizontal", [](DaneU& d) { d.elementyPoziome = true; }, 2,
         "Błąd - dodatek wyrażający wpływ mostków liniowych - poziome elementy budynku!", std::nullopt},
        {"openings", [](DaneU& d) { d.otwory = true; }, 2, "Błąd - dodatek wyrażający wpływ mostków liniowych - otwory!", std::nullopt},
        {"Rsi emptied", [](DaneU& d) { d.rsi = ""; }, 0, "Błąd - opory przejmowania ciepła!", std::nullopt},
        {"te 1,5", [](DaneU& d) { d.te = "1,5"; }, 0, "Błąd - temperatury obliczeniowe!", std::nullopt},
        {"corrections first", [](DaneU& d) { d.rsi = ""; d.otwory = true; }, 2,
         "Błąd - dodatek wyrażający wpływ mostków liniowych - otwory!", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        DaneU d = Sciana({Warstwa("0,25", "0,77"), Warstwa("0,1", "0,04")});
        c.ustaw(d);
        const BladDanychU blad = Blad(d);
        EXPECT_EQ(blad.strona, c.strona);
        EXPECT_EQ(blad.komunikat, c.komunikat);
        EXPECT_EQ(blad.fokus, c.fokus);
    }
}

// Each layer's λ and d are checked before anything is computed, layer by layer from the inside:
// a text that is no number and a number no layer can have are refused alike, naming the layer and
// focusing its cell; the cells stay as they were. An air layer's λ, which the calculation sets,
// and a well-ventilated layer, which counts for nothing, are not read.
TEST(ObliczU, EveryLayersConductivityAndThicknessIsRefusedOutsideItsRange)
{
    const std::string lambda1 = "Wartość podana w polu \"Współczynnik przewodzenia ciepła warstwy 1\" jest błędna.";
    const std::string lambda2 = "Wartość podana w polu \"Współczynnik przewodzenia ciepła warstwy 2\" jest błędna.";
    const std::string grubosc1 = "Wartość podana w polu \"Grubość warstwy 1\" jest błędna.";
    const std::string grubosc2 = "Wartość podana w polu \"Grubość warstwy 2\" jest błędna.";
    const struct {
        std::vector<WarstwaU> warstwy;
        std::string komunikat; // empty: computed
        int kolumna, wiersz;
    } przypadki[] = {
        {{Warstwa("0,25", "-0,035")}, lambda1, 2, 0},
        {{Warstwa("0,25", "0")}, lambda1, 2, 0},
        {{Warstwa("0,25", "1E-45")}, lambda1, 2, 0},
        {{Warstwa("0,25", "0,0009")}, lambda1, 2, 0},
        {{Warstwa("0,25", "1001")}, lambda1, 2, 0},
        {{Warstwa("0,25", "abc")}, lambda1, 2, 0},
        {{Warstwa("0,25", "")}, lambda1, 2, 0},
        {{Warstwa("-1", "0,77")}, grubosc1, 3, 0},
        {{Warstwa("0", "0,77")}, grubosc1, 3, 0},
        {{Warstwa("1E39", "0,77")}, grubosc1, 3, 0},
        {{Warstwa("10,5", "0,77")}, grubosc1, 3, 0},
        {{Warstwa("0,25", "0,77"), Warstwa("0,1", "-0,04")}, lambda2, 2, 1},
        {{Warstwa("0,25", "0,77"), Warstwa("1E39", "0,04")}, grubosc2, 3, 1},
        // λ before d within a layer, the inner layer first.
        {{Warstwa("-1", "-1"), Warstwa("-1", "-1")}, lambda1, 2, 0},
        // An air layer: its λ is not read, its thickness is, and one of hundredths of a millimetre
        // would leave a slightly ventilated layer no λ to show.
        {{Warstwa("0", "", "NP")}, grubosc1, 3, 0},
        {{Warstwa("0,00005", "", "SP"), Warstwa("0,5", "0,04")}, grubosc1, 3, 0},
        {{Warstwa("0,0001", "", "SP"), Warstwa("0,5", "0,04")}, "", 0, 0},
        // A well-ventilated layer is not read at all.
        {{Warstwa("0,25", "0,77"), Warstwa("", "", "D")}, "", 0, 0},
        // The bounds themselves are taken.
        {{Warstwa("10", "1000")}, "", 0, 0},
        {{Warstwa("0,001", "0,001")}, "", 0, 0},
        {{Warstwa("0,00001", "1000"), Warstwa("0,1", "0,04")}, "", 0, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.warstwy[0].lambda + " " + p.warstwy[0].grubosc + " " + p.komunikat);
        DaneU d = Sciana(p.warstwy);
        const auto wynik = ObliczU(d, ShippedPressures());
        if (p.komunikat.empty()) {
            EXPECT_TRUE(std::holds_alternative<WynikU>(wynik));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<BladDanychU>(wynik));
        const BladDanychU& blad = std::get<BladDanychU>(wynik);
        EXPECT_EQ(blad.komunikat, p.komunikat);
        EXPECT_EQ(blad.strona, 0);
        ASSERT_TRUE(blad.komorka.has_value());
        EXPECT_EQ(blad.komorka->kolumna, p.kolumna);
        EXPECT_EQ(blad.komorka->wiersz, p.wiersz);
        EXPECT_EQ(d.warstwy[0].lambda, p.warstwy[0].lambda);
    }
}

// Each number of the calculation outside its quantity's range is refused with the message of its
// group on its page, the field focused: the resistances, the temperatures and every correction
// while it is on. Without its box a correction's field is not read.
TEST(ObliczU, EveryFieldIsRefusedOutsideItsQuantitysRange)
{
    const std::string opory = "Błąd - opory przejmowania ciepła!";
    const std::string stropodach = "Błąd - poprawka dla stropodachów odwróconych!";
    const auto odwrocony = [](DaneU& d) {
        d.stropodachOdwrocony = true;
        d.opad = "1,6";
        d.drenaz = "1";
        d.wspolczynnikX = "0,04";
        d.warstwaMembrany = "1";
    };
    const auto laczniki = [](DaneU& d) {
        d.laczniki = true;
        d.alfa = "6";
        d.lambdaLacznika = "50";
        d.liczbaLacznikow = "4";
        d.przekrojLacznika = "0,00001";
    };
    const struct {
        const char* opis;
        std::function<void(DaneU&)> ustaw;
        int strona;
        std::string komunikat;
        std::optional<NazwaPola> fokus;
    } przypadki[] = {
        {"Rsi -0,5", [](DaneU& d) { d.rsi = "-0,5"; }, 0, opory, velu2::Edit8},
        {"Rse -0,5", [](DaneU& d) { d.rse = "-0,5"; }, 0, opory, velu2::Edit9},
        {"Rsi 1E39", [](DaneU& d) { d.rsi = "1E39"; }, 0, opory, velu2::Edit8},
        {"ti 101", [](DaneU& d) { d.ti = "101"; }, 0, "Błąd - temperatury obliczeniowe!", velu2::Edit6},
        {"te -61", [](DaneU& d) { d.te = "-61"; }, 0, "Błąd - temperatury obliczeniowe!", velu2::Edit7},
        {"gap level -0,01",
         [](DaneU& d) { d.nieszczelnosci = true; d.warstwaNieszczelnosci = "1"; d.poziomNieszczelnosci = "-0,01"; }, 1,
         "Błąd - nieszczelność w warstwie izolacji!", velu2::ComboBox1},
        {"fastener λ 0", [&](DaneU& d) { laczniki(d); d.lambdaLacznika = "0,0001"; }, 1, "Błąd - łączniki mechaniczne!", velu2::Edit2},
        {"α -6", [&](DaneU& d) { laczniki(d); d.alfa = "-6"; }, 1, "Błąd - łączniki mechaniczne!", velu2::ComboBoxAlfa},
        {"fasteners 10000000", [&](DaneU& d) { laczniki(d); d.liczbaLacznikow = "10000000"; }, 1, "Błąd - łączniki mechaniczne!",
         velu2::Edit3},
        {"fastener area -1", [&](DaneU& d) { laczniki(d); d.przekrojLacznika = "-1"; }, 1, "Błąd - łączniki mechaniczne!", velu2::Edit4},
        {"own addition -5", [](DaneU& d) { d.dodatekWlasny = true; d.dodatek = "-5"; }, 1, "Błąd - dodatek własny!", velu2::Edit5},
        {"own addition 1e300", [](DaneU& d) { d.dodatekWlasny = true; d.dodatek = "1e300"; }, 1, "Błąd - dodatek własny!", velu2::Edit5},
        {"p -1", [&](DaneU& d) { odwrocony(d); d.opad = "-1"; }, 1, stropodach, velu2::Edit14},
        {"f -1", [&](DaneU& d) { odwrocony(d); d.drenaz = "-1"; }, 1, stropodach, velu2::Edit15},
        {"x 1E9", [&](DaneU& d) { odwrocony(d); d.wspolczynnikX = "1E9"; }, 1, stropodach, velu2::Edit16},
        {"R1 -1", [&](DaneU& d) { odwrocony(d); d.oporNadMembrana = "-1"; }, 1, stropodach, velu2::Edit17},
        {"RT 1000", [&](DaneU& d) { odwrocony(d); d.oporCalkowity = "1000"; }, 1, stropodach, velu2::Edit18},
        {"computed bridges -1", [](DaneU& d) { d.mostkiObliczone = true; d.dodatekObliczony = "-1"; }, 2,
         "Błąd - obliczeniowy dodatek wyrażający wpływ mostków liniowych!", velu2::Edit13},
        {"vertical 51", [](DaneU& d) { d.elementyPionowe = true; d.dodatekPionowy = "51"; }, 2,
         "Błąd - dodatek wyrażający wpływ mostków liniowych - pionowe elementy budynku!", velu2::Edit20},
        {"horizontal -0,05", [](DaneU& d) { d.elementyPoziome = true; d.dodatekPoziomy = "-0,05"; }, 2,
         "Błąd - dodatek wyrażający wpływ mostków liniowych - poziome elementy budynku!", velu2::Edit21},
        {"openings -0,5", [](DaneU& d) { d.otwory = true; d.dodatekOtworow = "-0,5"; }, 2,
         "Błąd - dodatek wyrażający wpływ mostków liniowych - otwory!", velu2::Edit22},
        // Nothing left to resist: the first layer well ventilated, no surface resistance.
        {"no resistance", [](DaneU& d) { d.warstwy = {Warstwa("0,02", "0", "D"), Warstwa("0,25", "0,77")}; d.rsi = d.rse = "0"; },
         0, opory, velu2::Edit8},
        // Each value within its range, the sum no partition's: metres of the best insulation give
        // a U shown as 0,000, a foil without surface resistances one in the thousands.
        {"U shown as zero", [](DaneU& d) { d.warstwy.assign(13, Warstwa("10", "0,001")); }, 0, TekstUkPozaZakresem, std::nullopt},
        {"U in thousands", [](DaneU& d) { d.warstwy = {Warstwa("0,00001", "1000")}; d.rsi = d.rse = "0"; }, 0,
         TekstUkPozaZakresem, std::nullopt},
        {"additions above any U",
         [](DaneU& d) { d.dodatekWlasny = true; d.dodatek = "50"; d.otwory = true; d.dodatekOtworow = "50"; }, 0,
         TekstUkPozaZakresem, std::nullopt},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DaneU d = Sciana({Warstwa("0,25", "0,77"), Warstwa("0,1", "0,04")});
        p.ustaw(d);
        const BladDanychU blad = Blad(d);
        EXPECT_EQ(blad.strona, p.strona);
        EXPECT_EQ(blad.komunikat, p.komunikat);
        EXPECT_EQ(blad.fokus, p.fokus);
    }

    // A correction that is off is not read, whatever its fields hold.
    DaneU wylaczone = Sciana({Warstwa("0,25", "0,77")});
    wylaczone.dodatek = wylaczone.poziomNieszczelnosci = wylaczone.dodatekOtworow = "-5";
    wylaczone.przekrojLacznika = wylaczone.opad = "1E39";
    EXPECT_EQ(Oblicz(wylaczone).tekstUk, "2,022");

    // The temperatures real partitions have pass: a sauna's wall, 90 °C inside, on the coldest
    // design day.
    DaneU sauna = Sciana({Warstwa("0,25", "0,77"), Warstwa("0,1", "0,04")});
    sauna.ti = "90";
    sauna.te = "-32";
    EXPECT_EQ(Oblicz(sauna).tekstUk, "0,334");
}

} // namespace
} // namespace orvik
