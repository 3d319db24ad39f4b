// The optimisation on the real main window, its records filled as the optimisation window's
// command would leave them.
//
// The building: a season of January alone, te 0 °C, 180 days, so Sd = 180 · 20 = 3600 K·day at
// tw 20; district heating with only a variable charge of 40 zł/GJ (Om 0, Oz 40) and a design heat
// load of 10 kW. Every slot's U before is 1,20, window rows' 2,00. With tw 20 and tz -20:
//   Z = 1,2·10⁻⁵ · (40 · 0 + 7,2 · 3600 · 40) = 12,4416 zł per m², year and W/(m²·K).
#include "support/OknoTest.h"

#include "app/velu1_optymalizacja.h"
#include "calc/DaneObliczen.h"
#include "optim/obliczenia/WejscieOptymalizacji.h"
#include "platform/base/Errors.h"
#include "platform/ui/Ui.h"

#include <array>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

using namespace velu1;

const TPrzegrodaDoOptymalizacji& Slot(int numer) { return PrzegrodyDoOptymalizacji().at(numer - 1); }

class OptymalizujPrzegrodyTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        TForm1& o = UtworzOknoGlowne();
        okno = &o;
        for (int m = 0; m < 12; ++m) {
            o.Siatka(StringGrid1)->SetCells(m, 0, m == 0 ? "0" : "10");
            o.Siatka(StringGrid1)->SetCells(m, 1, m == 0 ? "180" : "0");
        }
        o.Edyta(Edit85)->SetText("10");
        Kontrolka(o, velu1::RadioGroup1)->SetItemIndex(0);
        daneObliczen = TDaneObliczen{};
        daneObliczen.sposobOgrzewania = 0;
        for (std::string* pole : {&daneObliczen.oplataStalaZaMoc, &daneObliczen.oplataAbonamentowa,
                                  &daneObliczen.oplataStalaZaPrzesyl, &daneObliczen.oplataZmiennaZaPrzesyl})
            *pole = "0";
        daneObliczen.oplataZmiennaZaCieplo = "40";
        daneObliczen.kosztJednostkowyCieplownia = "40";
        TDaneObliczen& d = daneObliczen;
        d.oknoU.fill("2,00");
        d.scianaZewnU.fill("1,20");
        d.dachU.fill("1,20");
        d.stropNadPiwnicaU.fill("1,20");
        d.scianaPiwnicyU.fill("1,20");
        d.podlogaStrefa1U = d.stropNadPrzejazdemU = "1,20";
        wejscie.wybor.stronaWidoczna.fill(true);
    }

    void TearDown() override
    {
        daneObliczen = TDaneObliczen{};
        OknoTest::TearDown();
    }

    void Zaznacz(int numer) { wejscie.wybor.zaznaczona.at(numer - 1) = true; }

    TParametryDociepleniaSPBT& SPBT(int numer) { return spbt.at(Slot(numer).rekord); }
    TParametryDociepleniaNPV& NPV(int numer) { return npv.at(Slot(numer).rekord); }
    TParametryWymianyOkna& Okno(int wiersz) { return okna.at(SlotOkna(wiersz).rekord); }

    // The optimisation with the records as they stand; the texts of the message boxes shown.
    std::vector<std::string> Optymalizuj()
    {
        wejscie.parametrySPBT = spbt;
        wejscie.parametryNPV = npv;
        wejscie.parametryOkien = okna;
        services.messages->takeShown();
        okno->Optymalizacja().OptymalizujPrzegrody(wejscie);
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) teksty.push_back(m.caption + ": " + m.text);
        return teksty;
    }

    std::string Wiersz(NazwaSiatki siatka, int r) const
    {
        std::string tekst;
        for (int k = 0; k < 6; ++k) tekst += (k ? " | " : "") + Kontrolka(*okno, siatka)->Cells(k, r);
        return tekst;
    }
    std::string Wybrany(const TPrzegrodaDoOptymalizacji& s) const { return Wiersz(s.wyniki.siatkaWybranego, 0); }
    int BiezacyWiersz(const TPrzegrodaDoOptymalizacji& s) const { return Kontrolka(*okno, s.wyniki.siatkaWariantow)->Row(); }
    std::string Wartosc(const TPrzegrodaDoOptymalizacji& s, std::size_t i) const
    {
        return Kontrolka(*okno, s.wyniki.wartosci.at(i))->Caption();
    }
    bool Pusta(const TPrzegrodaDoOptymalizacji& s) const
    {
        for (int r = 0; r < 14; ++r)
            if (Wiersz(s.wyniki.siatkaWariantow, r) != " |  |  |  |  | ") return false;
        return Wybrany(s) == " |  |  |  |  | ";
    }

    static void Izolacja(TParametryDociepleniaSPBT& p, float lambda, float cena, float krok)
    {
        p.lambdaDocieplenia = lambda;
        for (std::size_t i = 0; i < p.cenyDocieplenia.size(); ++i) p.cenyDocieplenia[i] = cena + krok * static_cast<float>(i);
        p.tw = 20;
        p.tz = -20;
    }

    TForm1* okno = nullptr;
    WejscieOptymalizacji wejscie;
    std::array<TParametryDociepleniaSPBT, 19> spbt{};
    std::array<TParametryDociepleniaNPV, 19> npv{};
    std::array<TParametryWymianyOkna, 32> okna{};
};

// Wall 1: λ 0,031, 170 zł + 4 zł a cm. Row 2 (8 cm): ΔR 0,08/0,031 = 2,58; U1 1/(2,58 + 1/1,2) =
// 0,29; ΔU 0,91; SPBT 178/(0,91 · 12,4416) = 15,72, the shortest (row 3: 182/(0,93 · Z) = 15,73;
// row 4: 186/(0,95 · Z) = 15,74). 0,29 and 9 cm's 0,27 are above the walls' 0,25: 10 cm it is.
// Wall 2: λ 0,040 at 30 zł a m² for every thickness: row 0 ΔR 1,50, U1 1/(1,5 + 0,8333) = 0,43,
// ΔU 0,77, SPBT 30/(0,77 · Z) = 3,13; the SPBT falls as ΔU grows, so 19 cm (U1 0,18, ΔU 1,02,
// 30/(1,02 · Z) = 2,36) is chosen.
TEST_F(OptymalizujPrzegrodyTest, InsulatesByThePaybackTimeUpToTheLegalMaximum)
{
    Zaznacz(1);
    Izolacja(SPBT(1), 0.031f, 170, 4);
    Zaznacz(2);
    Izolacja(SPBT(2), 0.040f, 30, 0);
    EXPECT_EQ(Optymalizuj(), std::vector<std::string>{});

    const auto& sciana1 = Slot(1);
    EXPECT_EQ(Wiersz(sciana1.wyniki.siatkaWariantow, 2), "8 | 2,58 | 0,29 | 0,91 | 178 | 15,72");
    EXPECT_EQ(BiezacyWiersz(sciana1), 4);
    EXPECT_EQ(Wybrany(sciana1), "10 | 3,23 | 0,25 | 0,95 | 186 | 15,74");
    EXPECT_EQ(Wartosc(sciana1, 0), "1,20");
    EXPECT_EQ(Wartosc(sciana1, 1), "0,031");
    EXPECT_EQ(Wartosc(sciana1, 2), "20");
    EXPECT_EQ(Wartosc(sciana1, 3), "-20");
    EXPECT_EQ(Kontrolka(*okno, sciana1.wyniki.kryterium)->Caption(), "SPBT");

    const auto& sciana2 = Slot(2);
    EXPECT_EQ(Wiersz(sciana2.wyniki.siatkaWariantow, 0), "6 | 1,50 | 0,43 | 0,77 | 30 | 3,13");
    EXPECT_EQ(BiezacyWiersz(sciana2), 13);
    EXPECT_EQ(Wybrany(sciana2), "19 | 4,75 | 0,18 | 1,02 | 30 | 2,36");
}

TEST_F(OptymalizujPrzegrodyTest, SkipsASlotTickedOnAHiddenPageAndOneShownButNotTicked)
{
    for (int numer : {3, 4, 41}) Izolacja(SPBT(numer), 0.040f, 30, 0);
    Zaznacz(3);
    wejscie.wybor.stronaWidoczna.at(2) = false;
    Zaznacz(41); // roof 1, record 8, after the skipped ones
    EXPECT_EQ(Optymalizuj(), std::vector<std::string>{});

    for (int numer : {3, 4}) {
        EXPECT_TRUE(Pusta(Slot(numer))) << numer;
        EXPECT_EQ(Wartosc(Slot(numer), 0), "0,00") << numer;
    }
    // Roof 1 has the roofs' maximum of 0,22: the SPBT chooses 19 cm as for wall 2 above.
    EXPECT_EQ(Wybrany(Slot(41)), "19 | 4,75 | 0,18 | 1,02 | 30 | 2,36");
}

// Window row 1: a0 1,00 over no joint (l0 0), so only the U pays back, at Oe = 40 zł/GJ:
//   U 1,50 for 300 zł: 300/((2,00 − 1,50) · 12,4416) = 48,23;
//   U 1,10 for 500 zł: 500/((2,00 − 1,10) · 12,4416) = 44,65, the shorter, and within 1,9.
// Window row 5 ("S-W") holds no variant: its values are shown, its grids stay empty.
// Window row 6 ("N-W") has one variant of U 1,95, chosen as the only one and warned about.
TEST_F(OptymalizujPrzegrodyTest, ReplacesWindowsByTheirVariantsWhateverTheCriterion)
{
    TParametryWymianyOkna& okno1 = Okno(1);
    okno1 = {.aIstniejacegoOkna = 1, .dlugoscSzczelin = 0, .tw = 20, .tz = -20, .liczbaWariantow = 2};
    okno1.uWariantow = {1.5f, 1.1f};
    okno1.aWariantow = {0.3f, 0.3f};
    okno1.cenyWariantow = {300, 500};
    Okno(5) = {.aIstniejacegoOkna = 1, .dlugoscSzczelin = 1, .tw = 20, .tz = -20, .liczbaWariantow = 0};
    TParametryWymianyOkna& okno6 = Okno(6);
    okno6 = {.aIstniejacegoOkna = 1, .dlugoscSzczelin = 0, .tw = 20, .tz = -20, .liczbaWariantow = 1};
    okno6.uWariantow[0] = 1.95f;
    okno6.aWariantow[0] = 0.3f;
    okno6.cenyWariantow[0] = 100;
    for (int wiersz : {1, 5, 6}) Zaznacz(SlotOkna(wiersz).numer);
    wejscie.spbt = false;

    EXPECT_EQ(Optymalizuj(), std::vector<std::string>{"ORVIK - N-W: Optymalne ekonomicznie rozwiązanie jest niezgodne z "
                                                      "wymaganiami Ustawy Termomodernizacyjnej (U1 <= 1.9)!!"});

    const auto& slot1 = SlotOkna(1);
    EXPECT_EQ(Wiersz(slot1.wyniki.siatkaWariantow, 0), "0,30 | 0,70 | 0,00 | 1,50 | 300 | 48,23");
    EXPECT_EQ(Wiersz(slot1.wyniki.siatkaWariantow, 2), " |  |  |  |  | ");
    EXPECT_EQ(BiezacyWiersz(slot1), 1);
    EXPECT_EQ(Wybrany(slot1), "0,30 | 0,70 | 0,00 | 1,10 | 500 | 44,65");

    const auto& slot5 = SlotOkna(5);
    EXPECT_TRUE(Pusta(slot5));
    EXPECT_EQ(Wartosc(slot5, 0), "2,00");
    EXPECT_EQ(Wartosc(slot5, 2), "1,00");
    EXPECT_EQ(Wartosc(slot5, 4), "-20");

    EXPECT_EQ(Wiersz(SlotOkna(6).wyniki.siatkaWybranego, 0).substr(0, 18), "0,30 | 0,70 | 0,00");
}

// Wall 1 by NPV: U0 1,2, λ 0,031, F 160 zł/m², M 230 zł/m³, 30 years at r 8 % and g 2 %, c 40
// zł/GJ (district heating), Sd 3600. D = Σ (1,02/1,08)^i over 30 years = 13,94; d_opt =
// 0,031 · √(3600 · 8,64·10⁻⁵ · 40 · 13,94 / 0,031 / 230) − 0,031/1,2 = 0,127 m: rows 6 to 19 cm,
// 13 cm in row 7: ΔR 4,19; U1 1/(4,19 + 0,8333) = 0,20; ΔU 1,00; N 13 · 230/100 + 160 = 190;
// NPV 13,94 · 40 · 0,31104 · (1,2 − 0,19893) − 160 − 29,9 = -16,28.
TEST_F(OptymalizujPrzegrodyTest, InsulatesByNetPresentValueWhenSPBTIsNotChosen)
{
    Zaznacz(1);
    Izolacja(SPBT(1), 0.040f, 30, 0);
    Optymalizuj();
    ASSERT_EQ(Kontrolka(*okno, Slot(1).wyniki.podpisTz)->Caption(), "tz  =");

    NPV(1) = {.lambdaDocieplenia = 0.031f, .kosztStaly = 160, .kosztMaterialu = 230, .liczbaLat = 30, .tw = 20};
    wejscie.parametryEkonomiczne = {.stopaDyskontowa = 8, .stopaWzrostuKosztow = 2};
    wejscie.spbt = false;
    EXPECT_EQ(Optymalizuj(), std::vector<std::string>{});

    const auto& sciana = Slot(1);
    EXPECT_EQ(Kontrolka(*okno, sciana.wyniki.siatkaWariantow)->Cells(0, 0), "6");
    EXPECT_EQ(BiezacyWiersz(sciana), 7);
    EXPECT_EQ(Wybrany(sciana), "13 | 4,19 | 0,20 | 1,00 | 190 | -16,28");
    EXPECT_EQ(Kontrolka(*okno, sciana.wyniki.kryterium)->Caption(), "NPV");
    EXPECT_EQ(Kontrolka(*okno, sciana.wyniki.jednostkaKryterium)->Caption(), "[zł/m^2]");
    EXPECT_EQ(Wartosc(sciana, 3), "");
    EXPECT_EQ(Kontrolka(*okno, sciana.wyniki.podpisTz)->Caption(), "");
}

// A U before of 0,004 shows ΔU 0,00 in every row: the payback divides by zero. The slots before it
// are filled, the ones after it are not.
TEST_F(OptymalizujPrzegrodyTest, ADivisionByZeroEndsTheRunAtItsSlot)
{
    for (int numer : {1, 2, 3}) {
        Zaznacz(numer);
        Izolacja(SPBT(numer), 0.040f, 30, 0);
    }
    daneObliczen.scianaZewnU[1] = "0,004";
    wejscie.parametrySPBT = spbt;
    wejscie.parametryNPV = npv;
    wejscie.parametryOkien = okna;
    EXPECT_THROW(okno->Optymalizacja().OptymalizujPrzegrody(wejscie), EZeroDivide);
    EXPECT_EQ(Wybrany(Slot(1)), "19 | 4,75 | 0,18 | 1,02 | 30 | 2,36");
    EXPECT_EQ(Wiersz(Slot(2).wyniki.siatkaWariantow, 0).substr(0, 19), "6 | 1,50 | 0,00 | 0");
    EXPECT_TRUE(Pusta(Slot(3)));
}

} // namespace
} // namespace orvik::test
