#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyWentylacjiPo.h"
#include "optim/porownanie/ObliczPorownanie.h"
#include "optim/porownanie/UPoModernizacji.h"

#include "calc/KosztyEksploatacji.h"
#include "calc/ObliczE.h"
#include "calc/ObliczQ.h"
#include "platform/base/Errors.h"
#include "support/BudynekTestowy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace orvik;
using namespace orvik::velu1;

namespace {

// The empty building of the E tests (V 1000 m³, tw 20, Sd 3800, simplified method) with tz −20
// (Δt 40), 250 m² of heated area and district heating at 50 zł/GJ. Nothing was optimised: the tab
// "Optymalizacja przegród" and every result page are hidden, and the ventilation after is the
// ventilation before (no air stream, no room volumes).
struct Budynek : BudynekTestowy {
    PolaWPamieci wentylacjaPo;
    UPoModernizacji u{};

    Budynek()
    {
        dane.temperaturaZewn = "-20";
        dane.powierzchniaOgrzewana = "250";
        dane.kosztJednostkowyCieplownia = "50";
        dane.sposobOgrzewania = 0;
        okno.zaznaczenia[Uproszczona] = true;
        okno.widocznosci[TabSheet4] = false;
        for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
            okno.widocznosci[slot.wyniki.zakladka] = false;
            okno.komorki[{slot.wyniki.siatkaWybranego, 2, 0}] = "";
        }
        for (NazwaEtykiety werdykt : EtykietyWerdyktu) okno.widocznosci[werdykt] = false;
        wentylacjaPo.teksty = {{velu15::Edit117, "0"}, {velu15::Edit81, "0"}, {velu15::Edit82, "0"}};
    }

    // The existing building as OBLICZ leaves it, then the U after as the optimisation left them.
    void obliczPrzed()
    {
        ObliczE(okno, dane);
        ObliczQ(okno, dane);
        ObliczKosztyEksploatacji(okno, dane);
        ZbierzUPo(okno, dane, u);
    }

    std::string e(int kolumna, int wiersz) const { return okno.komorka(velu1::StringGrid30, kolumna, wiersz); }
    std::string q(int kolumna, int wiersz) const { return okno.komorka(velu1::StringGrid32, kolumna, wiersz); }
    std::string t(NazwaPola pole) const { return okno.teksty.at(pole); }
};

TEST(ObliczPorownanie, WithoutOptimisationEveryRowEqualsItsRowBefore)
{
    Budynek b;
    b.dane.scianaZewnPole[0] = "100", b.dane.scianaZewnU[0] = "0,3"; // Qt 0,36 · 30 = 10,8; Q 30 / 1000 · 40 = 1,2
    b.obliczPrzed();
    ObliczPorownanie(b.okno, b.wentylacjaPo, b.dane, b.u);

    EXPECT_EQ(b.e(0, 0), "10,8");
    EXPECT_EQ(b.e(1, 0), "0");
    EXPECT_EQ(b.e(2, 0), "0,0");
    // An empty kind: change 0 / 0 shows "0", saving 0 / 10,8 shows "0,0".
    EXPECT_EQ(b.e(0, 3), "0,0");
    EXPECT_EQ(b.e(1, 3), "0");
    EXPECT_EQ(b.e(2, 3), "0,0");
    EXPECT_EQ(b.t(Edit126), "10,8");
    EXPECT_EQ(b.t(Edit121), "0");
    EXPECT_EQ(b.t(Edit122), "0"); // Qv 0 before and after
    EXPECT_EQ(b.t(Edit129), "10,8");
    EXPECT_EQ(b.t(Edit134), "0");
    EXPECT_EQ(b.t(Edit137), b.t(Edit134));
    EXPECT_EQ(b.t(Edit136), "3,00"); // 10,8 / 1000 / 0,0036

    EXPECT_EQ(b.q(0, 0), "1,2");
    EXPECT_EQ(b.q(1, 0), "0");
    EXPECT_EQ(b.q(1, 5), "0"); // an empty kind
    EXPECT_EQ(b.okno.komorka(velu1::StringGrid31, 0, 1), "0,0");
    EXPECT_EQ(b.okno.komorka(velu1::StringGrid31, 1, 1), "0"); // 0,0 after and before
    EXPECT_EQ(b.t(Edit120), "1,2");
    EXPECT_EQ(b.t(Edit135), "0");

    // 10,8 GJ · 50 zł = 540 zł a year before and after; 540 / 12 / 250 = 0,18.
    EXPECT_EQ(b.t(LabelRoczneKosztyPrzed), "540");
    EXPECT_EQ(b.t(LabelRoczneKosztyPo), "540");
    EXPECT_EQ(b.t(LabelMiesieczneKosztyPo), "0,2");
    EXPECT_EQ(b.t(LabelRoczneOszczednosciZl), "0");
    EXPECT_EQ(b.t(LabelRoczneOszczednosciProc), "0");

    // Q 1,2 of 1,2: the score shows 100 (held in single precision it lies a hair above 100, so
    // whether a verdict shows is left to the band tests).
    EXPECT_EQ(b.t(Label686), "100");
    EXPECT_EQ(b.t(Label673), "3,00");
    EXPECT_EQ(b.t(Label675), "12,00"); // 10,8 / 250 / 0,0036
    EXPECT_EQ(b.t(Label674), b.t(Edit97));
    EXPECT_EQ(b.t(Label682), "1,2");
}

// The detailed method: each row with its own degree days (Sd 3800; attic at 5 °C: 190 · 15 = 2850;
// basement at 10 °C: 1900; floor zone II above 8 °C: 2280) and 8,64·10⁻⁵ · ΣAU · S. Nothing was
// optimised and the ventilation after is the one before, so every row equals its row before.
TEST(ObliczPorownanie, TheDetailedMethodTakesEachRowsOwnDegreeDays)
{
    Budynek b;
    b.okno.zaznaczenia[Dokladna] = true;
    b.okno.zaznaczenia[Uproszczona] = false;
    b.okno.teksty[Edit294] = "1"; // c_m before
    b.dane.temperaturaZewnPoddasza = "5", b.dane.temperaturaZewnPiwnicy = "10";
    b.dane.scianaZewnPole[0] = "100", b.dane.scianaZewnU[0] = "0,3";               // 30 · 3800 -> 9,8
    b.dane.oknoPole[0] = "10", b.dane.oknoU[0] = "2";                               // 20 · 3800 -> 6,6
    b.dane.dachPole[0] = "100", b.dane.dachU[0] = "0,2";                            // 20 · 2850 -> 4,9
    b.dane.stropNadPiwnicaPole[0] = "100", b.dane.stropNadPiwnicaU[0] = "0,4";      // 40 · 1900 -> 6,6
    b.dane.scianaOddzielajacaPole[0] = "50", b.dane.scianaOddzielajacaU[0] = "0,5"; // 25 · 3800 -> 8,2
    b.dane.podlogaStrefa1Pole = "20", b.dane.podlogaStrefa1U = "0,3";               // 6 · 3800 -> 2,0
    b.dane.podlogaStrefa2Pole = "20", b.dane.podlogaStrefa2U = "0,3";               // 6 · 2280 -> 1,2
    b.dane.scianaPiwnicyPole[0] = "10", b.dane.scianaPiwnicyU[0] = "0,5";           // 5 · 3800 -> 1,6
    b.dane.stropNadPrzejazdemPole = "10", b.dane.stropNadPrzejazdemU = "0,3";       // 3 · 3800 -> 1,0
    b.obliczPrzed();
    b.wentylacjaPo.teksty.insert({{velu15::EditCr, "1"}, {velu15::EditCw, "1"}, {velu15::EditCm, "1"}});

    PorownajE(b.okno, b.wentylacjaPo, b.dane, b.u);
    const char* wiersze[] = {"9,8", "6,6", "4,9", "6,6", "8,2", "2,0", "1,2", "1,6", "1,0"};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(b.e(0, r), wiersze[r]) << r;
        EXPECT_EQ(b.e(0, r), b.sg2(r)) << r;
        EXPECT_EQ(b.e(1, r), "0") << r;
    }
    EXPECT_EQ(b.t(Edit124), b.t(Edit98)) << "the five gains as before";
    EXPECT_EQ(b.t(Edit132), "0");
}

TEST(ObliczPorownanie, UAfterLowersTheRowsOfTheirSlotsOnly)
{
    Budynek b;
    b.dane.scianaZewnPole[0] = "100", b.dane.scianaZewnU[0] = "0,3";
    b.dane.scianaOddzielajacaPole[0] = "100", b.dane.scianaOddzielajacaU[0] = "0,5";
    b.obliczPrzed();
    b.u[0] = 0.2F; // wall 1 after insulation

    ObliczPorownanie(b.okno, b.wentylacjaPo, b.dane, b.u);
    // Walls: 0,36 · 20 = 7,2, change 100 − 100 · 7,2 / 10,8 = 33,3, saving (10,8 − 7,2) / Edit94 · 100 with
    // Edit94 = 10,8 + 12,6 (separating wall 0,252 · 50) = 23,4: 15,4.
    EXPECT_EQ(b.e(0, 0), "7,2");
    EXPECT_EQ(b.e(1, 0), "33");
    EXPECT_EQ(b.e(2, 0), "15,4");
    // The separating wall keeps its entered U.
    EXPECT_EQ(b.e(0, 4), "12,6");
    // Q: 20 / 1000 · 40 = 0,8 against 1,2: −33,3 %.
    EXPECT_EQ(b.q(0, 0), "0,8");
    EXPECT_EQ(b.q(1, 0), "33");
    EXPECT_EQ(b.q(0, 4), "2,0"); // 50 / 1000 · 40
}

TEST(ObliczPorownanie, ChangesThatCannotBeComputedShowZero)
{
    Budynek b;
    b.obliczPrzed(); // nothing at all: every value before shows 0,0
    b.u[0] = 1; // no area, so nothing after either

    PorownajE(b.okno, b.wentylacjaPo, b.dane, b.u);
    PorownajQ(b.okno, b.wentylacjaPo, b.dane, b.u);
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(b.e(1, r), "0") << r;
        EXPECT_EQ(b.e(2, r), "0") << r; // divided by Edit94 0,0
    }
    for (NazwaEdycji pole : {Edit121, Edit146, Edit147, Edit130, Edit131, Edit132, Edit133, Edit134, Edit135})
        EXPECT_EQ(b.t(pole), "0") << TekstNazwy(pole);
}

TEST(ObliczPorownanie, LossesAfterAreTakenWholeHalvesToEven)
{
    // Qv after 0,1368 · V̇: 895,5 gives 122,5 and 902,8 gives 123,5; Edit94 set to 100 before.
    for (const auto& [strumien, procent] : {std::pair{"895,5", "-22"}, std::pair{"902,8", "-24"}}) {
        Budynek b;
        b.obliczPrzed();
        b.okno.teksty[Edit94] = "100,0";
        b.wentylacjaPo.teksty[velu15::Edit117] = strumien;
        PorownajE(b.okno, b.wentylacjaPo, b.dane, b.u);
        EXPECT_EQ(b.t(Edit130), procent) << strumien; // 100 − 122 · 100 / 100, 100 − 124
    }
}

TEST(ObliczPorownanie, ALargerAirStreamShowsANegativeChange)
{
    Budynek b;
    b.dane.iloscWymian = "1", b.dane.kubaturaPomieszczen = "500"; // Qv 0,1368 · 500 = 68,4
    b.obliczPrzed();
    b.wentylacjaPo.teksty[velu15::Edit117] = "600"; // 82,08

    PorownajE(b.okno, b.wentylacjaPo, b.dane, b.u);
    EXPECT_EQ(b.t(Edit127), "82,1");
    EXPECT_EQ(b.t(Edit122), "-20");   // 100 − 100 · 82,1 / 68,4 = −20,03
    EXPECT_EQ(b.t(Edit147), "-20,0"); // (68,4 − 82,08) / 68,4 · 100
}

TEST(ObliczPorownanie, TheCorrectionCoefficientsAreReadOnlyInTheDetailedMethod)
{
    Budynek b;
    b.dane.scianaZewnPole[0] = "100", b.dane.scianaZewnU[0] = "0,3";
    b.obliczPrzed();
    // Simplified: EditCr, EditCw and EditCm are not on the table at all, so reading one would throw.
    EXPECT_NO_THROW(ObliczPorownanie(b.okno, b.wentylacjaPo, b.dane, b.u));

    b.okno.zaznaczenia[Dokladna] = true;
    b.wentylacjaPo.teksty[velu15::EditCr] = "x";
    b.wentylacjaPo.teksty[velu15::EditCw] = "1";
    EXPECT_THROW(PorownajE(b.okno, b.wentylacjaPo, b.dane, b.u), EConvertError) << "read with no air stream too";

    // Detailed Qv: 1,2 · 2,94 · 1 · 100 · 3800 · 10⁻⁵ = 13,41.
    b.wentylacjaPo.teksty[velu15::EditCr] = "1,2";
    b.wentylacjaPo.teksty[velu15::Edit117] = "100";
    PorownajE(b.okno, b.wentylacjaPo, b.dane, b.u);
    EXPECT_EQ(b.t(Edit127), "13,4");
}

TEST(ObliczPorownanie, OnlyReplacedWindowsCountTheNewGlassTransmittance)
{
    // Row 1 faces S (350): Qs = 0,00216 · 1000 m² · TR · 350 = 756 · TR.
    struct Przypadek {
        const char* tr;
        bool zakladka, strona;
        const char* qs;
    } przypadki[] = {
        {"0,75", true, true, "483,8"},  // capped at 0,64
        {"0,50", true, true, "378,0"},  // kept
        {"0,001", true, true, "0,8"},   // a solid door keeps 0,001
        {"0,75", true, false, "567,0"}, // its page hidden: not replaced
        {"0,75", false, true, "567,0"}, // nothing optimised
    };
    for (const Przypadek& p : przypadki) {
        Budynek b;
        b.dane.oknoPole[0] = "1000", b.dane.oknoTR[0] = p.tr;
        b.obliczPrzed();
        b.okno.widocznosci[TabSheet4] = p.zakladka;
        b.okno.widocznosci[SlotOkna(1).wyniki.zakladka] = p.strona;
        PorownajE(b.okno, b.wentylacjaPo, b.dane, b.u);
        EXPECT_EQ(b.t(Edit123), p.qs) << p.tr << " " << p.zakladka << p.strona;
    }
}

TEST(ObliczPorownanie, VentilationLoadAfterTakesTheWindowsVolumesAndCm)
{
    Budynek b;
    b.obliczPrzed();
    b.okno.zaznaczenia[Uproszczona] = false;
    // Above 12 h: (2000 · 0,34 · 40 · 1,1 − 9 · 1000) / 1000 = 20,92; below: 0,34 · 40 · 100 · 1,1 − 7000 < 0.
    b.wentylacjaPo.teksty = {
        {velu15::Edit117, "0"}, {velu15::Edit82, "2000"}, {velu15::Edit81, "100"}, {velu15::EditCm, "1,1"}};
    PorownajQ(b.okno, b.wentylacjaPo, b.dane, b.u);
    EXPECT_EQ(b.okno.komorka(velu1::StringGrid31, 0, 0), "20,9");
    EXPECT_EQ(b.okno.komorka(velu1::StringGrid31, 0, 1), "0,0");
    EXPECT_EQ(b.okno.komorka(velu1::StringGrid31, 1, 1), "0");
    EXPECT_EQ(b.t(Edit120), "20,9");

    // Simplified: c_m is 1 whatever EditCm holds: 27200 − 9000 = 18,2.
    b.okno.zaznaczenia[Uproszczona] = true;
    b.wentylacjaPo.teksty[velu15::EditCm] = "nie liczba";
    PorownajQ(b.okno, b.wentylacjaPo, b.dane, b.u);
    EXPECT_EQ(b.okno.komorka(velu1::StringGrid31, 0, 0), "18,2");
}

TEST(ObliczPorownanie, OperatingCosts)
{
    struct Przypadek {
        const char* opis;
        std::uint8_t sposob;
        const char* przed;
        const char* po, *miesiecznie, *zl, *proc;
    } przypadki[] = {
        // 100,0 GJ · 50 zł = 5000; 5000 / 12 / 250 = 1,67; 6000 − 5000 = 1000; 100 − 83,33
        {"district heating", 0, "6000", "5000", "1,7", "1000", "17"},
        // local boiler house at 40 zł/GJ: 4000
        {"boiler house", 1, "6000", "4000", "1,3", "2000", "33"},
        // a free heat source before: no percentage, no division by zero
        {"cost before 0", 0, "0", "5000", "1,7", "-5000", "0"},
    };
    for (const Przypadek& p : przypadki) {
        Budynek b;
        b.dane.sposobOgrzewania = p.sposob;
        b.dane.kosztJednostkowyKotlownia = "40";
        b.okno.teksty = {{Edit129, "100,0"}, {LabelRoczneKoszty, p.przed}, {LabelMiesieczneKoszty, "2,0"}};
        PorownajKoszty(b.okno, b.dane);
        EXPECT_EQ(b.t(LabelRoczneKosztyPrzed), p.przed) << p.opis;
        EXPECT_EQ(b.t(LabelMiesieczneKosztyPrzed), "2,0") << p.opis;
        EXPECT_EQ(b.t(LabelRoczneKosztyPo), p.po) << p.opis;
        EXPECT_EQ(b.t(LabelMiesieczneKosztyPo), p.miesiecznie) << p.opis;
        EXPECT_EQ(b.t(LabelRoczneOszczednosciZl), p.zl) << p.opis;
        EXPECT_EQ(b.t(LabelRoczneOszczednosciProc), p.proc) << p.opis;
    }
}

TEST(OcenaEnergetyczna, TheScoreChoosesItsVerdictOnTheUnroundedValue)
{
    struct Przypadek {
        float qPo; // against Q before 100,0, so p = qPo
        const char* pokazane;
        NazwaEtykiety werdykt; // none: none shows
    } przypadki[] = {
        {85.0F, "85", Label687}, {84.99F, "85", Label688}, {100.0F, "100", Label687},
        {100.3F, "100", {}},     {70.0F, "70", Label688},  {60.0F, "60", Label689},
        {45.0F, "45", Label690}, {0.0F, "0", Label691},    {-5.0F, "-5", {}},
    };
    for (const Przypadek& p : przypadki) {
        Budynek b;
        b.okno.teksty = {{Edit97, "30,00"}, {Edit116, "90,0"}, {Edit85, "100,0"}};
        // An earlier run's verdict never stays beside a new score.
        b.okno.widocznosci[Label691] = true;
        OcenEnergetycznie(b.okno, b.dane, {25.0F, 40.0F}, p.qPo);
        EXPECT_EQ(b.t(Label686), p.pokazane) << p.qPo;
        for (NazwaEtykiety werdykt : EtykietyWerdyktu)
            EXPECT_EQ(b.okno.widocznosci.at(werdykt), p.werdykt == werdykt) << p.qPo << TekstNazwy(werdykt);
        EXPECT_EQ(b.t(Label673), "25,00");
        EXPECT_EQ(b.t(Label675), "40,00");
        EXPECT_EQ(b.t(Label674), "30,00");
        EXPECT_EQ(b.t(Label676), "100,00"); // 90 / 250 / 0,0036
        EXPECT_EQ(b.t(Label682), "100,0");
    }
}

TEST(OcenaEnergetyczna, AZeroLoadBeforeEndsTheRunAtTheScore)
{
    Budynek b;
    b.okno.teksty = {{Edit97, "0,00"}, {Edit116, "0,0"}, {Edit85, "0,0"}};
    b.okno.widocznosci[Label688] = true;
    EXPECT_THROW(OcenEnergetycznie(b.okno, b.dane, {0, 0}, 1.0F), EZeroDivide);
    EXPECT_TRUE(b.okno.widoczny(velu1::Label688)) << "the verdicts are not touched";
}

// Each slot's entered U is its 1-based page number / 100, so an entry names its slot.
struct Zbieranie : Budynek {
    Zbieranie()
    {
        for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
            const_cast<std::string&>(slot.uWDanych(dane)) = std::to_string(slot.numer) + "0";
        // "10" .. "510": slot numer · 10
    }
};

TEST(ZbierzUPo, EntriesFollowTheIndexOrderNotThePageOrder)
{
    Zbieranie b;
    ZbierzUPo(b.okno, b.dane, b.u);
    // Page numbers: wall 8 is 8, window 1 is 9, roof 1 is 41, window 2 is 10, roof 2 is 42.
    EXPECT_EQ(b.u[7], 80.0F);
    EXPECT_EQ(b.u[8], 90.0F);
    EXPECT_EQ(b.u[9], 410.0F);
    EXPECT_EQ(b.u[14], 100.0F);
    EXPECT_EQ(b.u[45], 420.0F);
    EXPECT_EQ(b.u[21], 170.0F); // window 9
    EXPECT_EQ(b.u[50], 500.0F); // basement wall 3
}

TEST(ZbierzUPo, OnlyASlotOptimisedInThisRunTakesItsChosenVariant)
{
    const TPrzegrodaDoOptymalizacji& sciana = PrzegrodyDoOptymalizacji()[0];
    const TPrzegrodaDoOptymalizacji& okno = SlotOkna(12);
    struct Przypadek {
        const char* opis;
        bool zakladka, strona;
        const char* kolumna2;
        float sciana, okno;
    } przypadki[] = {
        {"optimised", true, true, "0,4", 0.25F, 1.3F},
        {"tab hidden", false, true, "0,4", 10.0F, 200.0F},
        {"page hidden, the grid from an earlier run", true, false, "0,4", 10.0F, 200.0F},
        {"column 2 empty", true, true, "", 10.0F, 200.0F},
    };
    for (const Przypadek& p : przypadki) {
        Zbieranie b;
        b.okno.widocznosci[TabSheet4] = p.zakladka;
        for (const TPrzegrodaDoOptymalizacji* slot : {&sciana, &okno}) {
            b.okno.widocznosci[slot->wyniki.zakladka] = p.strona;
            b.okno.komorki[{slot->wyniki.siatkaWybranego, 2, 0}] = p.kolumna2;
        }
        b.okno.komorki[{sciana.wyniki.siatkaWybranego, 2, 0}] = *p.kolumna2 ? "0,25" : "";
        b.okno.komorki[{okno.wyniki.siatkaWybranego, 3, 0}] = "1,30";
        ZbierzUPo(b.okno, b.dane, b.u);
        EXPECT_EQ(b.u[0], p.sciana) << p.opis;
        EXPECT_EQ(b.u[static_cast<std::size_t>(okno.indeksUPo)], p.okno) << p.opis;
    }
}

// The optimisation window's 27 check boxes and pages, all pages hidden and boxes clear.
struct OknoWyboru {
    PolaWPamieci okno;
    OknoWyboru()
    {
        for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
            if (!slot.jestOknem() || slot.numerWRodzaju <= 8) ustaw(slot, false, false);
    }
    void ustaw(const TPrzegrodaDoOptymalizacji& slot, bool zaznaczony, bool widoczny)
    {
        okno.zaznaczenia[slot.poleWyboru] = zaznaczony;
        okno.widocznosci[slot.zakladka] = widoczny;
    }
};

TEST(SprawdzKompletnoscOptymalizacji, EveryOfferedPartitionMustHaveBeenOptimised)
{
    const auto& sloty = PrzegrodyDoOptymalizacji();
    const TPrzegrodaDoOptymalizacji& sciana1 = sloty[0];
    const TPrzegrodaDoOptymalizacji& scianaPiwnicy1 = sloty[47];
    const TPrzegrodaDoOptymalizacji& scianaPiwnicy2 = sloty[48];
    ASSERT_EQ(scianaPiwnicy2.numerWRodzaju, 2);
    struct Przypadek {
        const char* opis;
        std::function<void(OknoWyboru&)> ustaw;
        bool zakladka;
        bool wynik;
    } przypadki[] = {
        {"wall 1 offered and optimised", [&](OknoWyboru& o) { o.ustaw(sciana1, true, true); }, true, true},
        {"wall 1 offered, left unchecked", [&](OknoWyboru& o) { o.ustaw(sciana1, false, true); }, true, false},
        {"only basement wall 2 present",
         [&](OknoWyboru& o) {
             o.ustaw(scianaPiwnicy1, false, false);
             o.ustaw(scianaPiwnicy2, true, true);
         },
         true, true},
        {"window row 12 shown, unchecked: not examined",
         [&](OknoWyboru& o) {
             o.ustaw(sciana1, true, true);
             o.ustaw(SlotOkna(12), false, true);
         },
         true, true},
        {"optimisation declined", [&](OknoWyboru& o) { o.ustaw(sciana1, true, true); }, false, false},
    };
    for (const Przypadek& p : przypadki) {
        OknoWyboru wybor;
        p.ustaw(wybor);
        PolaWPamieci glowne;
        glowne.widocznosci[TabSheet4] = p.zakladka;
        EXPECT_EQ(SprawdzKompletnoscOptymalizacji(wybor.okno, glowne), p.wynik) << p.opis;
    }
}

} // namespace
