// The audit sheet written from staged fields into the recording spreadsheet.
#include "reports/arkusz/ArkuszUT.h"

#include "KomorkiScenariusza.h"
#include "PolaEksportu.h"
#include "platform/spreadsheet/RecordingSpreadsheet.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvik;
using namespace orvik::test;

namespace {

const std::string plik = "/audyt/audyt UT.xls";
const std::string zakladka = "zał_stan_istn";
const std::string naglowek = "Załącznik – stan istniejący";

class ArkuszUTTest : public ::testing::Test {
protected:
    void SetUp() override { okno.bezPrzegrod(); }

    // Writes the sheet with the rows of the given kind and saves it; the lines of the writing.
    void zapisz(int rodzaj = 0)
    {
        fake = std::make_unique<RecordingSpreadsheet>();
        fake->addWorkbook(plik, {{zakladka, true, {{"A1", a1}, {"L1", l1}}}});
        auto calc = fake->start();
        auto skoroszyt = calc->open(plik);
        Worksheet& arkusz = skoroszyt->worksheet(zakladka);
        const std::size_t poczatek = fake->lines().size();
        DrukujArkuszUT(okno, arkusz, PoczatkiBlokowUT(rodzaj));
        linie.assign(fake->lines().begin() + static_cast<long>(poczatek), fake->lines().end());
        skoroszyt->save();
    }

    CellValue w(const std::string& komorka) const { return fake->storedValue(plik, zakladka, komorka); }

    // Where the line is among the writing's lines; -1 when it is not there.
    long gdzie(const std::string& linia) const
    {
        const auto it = std::find(linie.begin(), linie.end(), linia);
        return it == linie.end() ? -1 : static_cast<long>(it - linie.begin());
    }
    // The lines from the first one starting with this text to the end.
    std::vector<std::string> od(const std::string& linia) const
    {
        const long i = gdzie(linia);
        if (i < 0) return {};
        return {linie.begin() + i, linie.end()};
    }

    PolaEksportu okno;
    CellValue a1 = CellValue::ofText(naglowek);
    CellValue l1 = CellValue::ofNumber(10);
    std::unique_ptr<RecordingSpreadsheet> fake;
    std::vector<std::string> linie;
};

std::string L(const std::string& reszta) { return reszta.substr(0, reszta.find(' ')) + " zał_stan_istn!" + reszta.substr(reszta.find(' ') + 1); }

TEST_F(ArkuszUTTest, TheScenarioBuildingFillsTheCellsTheReaderRelieson)
{
    okno = BudynekScenariusza();
    zapisz();
    for (const auto& [komorka, wartosc] : KomorkiScenariusza(naglowek)) EXPECT_EQ(w(komorka), wartosc) << komorka;
}

TEST_F(ArkuszUTTest, NumbersFromFieldsAreNumbersOrEmptyTexts)
{
    struct Przypadek {
        const char* tekst;
        CellValue wartosc;
    };
    for (const Przypadek& p : {Przypadek{"0,3", CellValue::ofNumber(0.3)}, Przypadek{" 1,5 ", CellValue::ofNumber(1.5)},
                               Przypadek{"100", CellValue::ofNumber(100)}, Przypadek{"-2,5", CellValue::ofNumber(-2.5)},
                               Przypadek{"", {}}, Przypadek{"błąd", {}}, Przypadek{"0.3", {}}, Przypadek{"1 000", {}}}) {
        SCOPED_TRACE(p.tekst);
        okno.teksty[velu1::Edit15] = p.tekst;         // heated area, I(P2+10)
        okno.komorki[{velu1::SG2, 0, 3}] = p.tekst;  // basement ceiling's loss, J(P4+13)
        zapisz();
        EXPECT_EQ(w("I125"), p.wartosc);
        EXPECT_EQ(w("J244"), p.wartosc);
        if (p.wartosc.kind == CellValue::Kind::Empty) { EXPECT_GE(gdzie(L("text I125 \"\"")), 0); }
    }
}

TEST_F(ArkuszUTTest, FieldTextsStayTextsAsTyped)
{
    okno.teksty.insert({{velu1::Edit13, "0012"}, {velu1::Edit2, "90-001"}, {velu1::Edit4, "12"},
                        {velu1::MaskEdit1, "01-02-26"}});
    zapisz();
    EXPECT_EQ(w("I123"), CellValue::ofText("0012"));
    EXPECT_EQ(w("E75"), CellValue::ofText("90-001"));
    EXPECT_EQ(w("E77"), CellValue::ofText("12"));
    EXPECT_EQ(w("F85"), CellValue::ofText("01-02-26"));
}

TEST_F(ArkuszUTTest, ARowIsLeftOutOnlyForAnExactZero)
{
    struct Przypadek {
        const char* nazwa;
        std::vector<std::pair<NazwaEdycji, std::string>> pola;
        std::string komorka;  // the first row of its list
        CellValue zapisany;    // what that cell holds when the row is written
        bool zapisany_;
    };
    const CellValue wall = CellValue::ofText("Ś1");
    const CellValue roof = CellValue::ofText("Dach / stropodach / taras - D");
    const CellValue window = CellValue::ofText("W");
    // Walls start at P2+17, partitions (no wall written) at P2+21, windows at P3+9.
    const std::vector<Przypadek> przypadki = {
        {"wall area 0", {{velu1::Edit17, "0"}, {velu1::Edit18, "0,3"}}, "D132", wall, false},
        {"wall U 0", {{velu1::Edit17, "100"}, {velu1::Edit18, "0"}}, "D132", wall, false},
        {"wall 0,00", {{velu1::Edit17, "0,00"}, {velu1::Edit18, "0,3"}}, "D132", wall, true},
        {"wall blank 0", {{velu1::Edit17, " 0"}, {velu1::Edit18, "0,3"}}, "D132", wall, true},
        {"wall empty", {{velu1::Edit17, ""}, {velu1::Edit18, ""}}, "D132", wall, true},
        {"roof U 0", {{velu1::Edit59, "100"}, {velu1::Edit60, "0"}}, "B136", roof, false},
        {"roof empty", {{velu1::Edit59, ""}, {velu1::Edit60, ""}}, "B136", roof, true},
        {"window TR 0", {{velu1::Edit34, "10"}, {velu1::Edit35, "2"}, {velu1::Edit36, "0"}}, "C182", window, false},
        {"door TR 0,001", {{velu1::Edit34, "2"}, {velu1::Edit35, "2"}, {velu1::Edit36, "0,001"}}, "C182", window, true},
        {"window area 0", {{velu1::Edit34, "0"}, {velu1::Edit35, "2"}, {velu1::Edit36, "0,7"}}, "C182", window, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        okno = {};
        okno.bezPrzegrod();
        okno.teksty.insert({{velu1::Edit138, "Ś1"}, {velu1::Edit162, "D"}, {velu1::ComboBox3, "W"}});
        for (const auto& [pole, tekst] : p.pola) okno.teksty[pole] = tekst;
        zapisz();
        if (p.zapisany_)
            EXPECT_EQ(w(p.komorka), p.zapisany);
        else
            EXPECT_NE(w(p.komorka), p.zapisany);
    }
}

TEST_F(ArkuszUTTest, ListRowsFollowOneAnotherInTheirOrder)
{
    // Every second wall and window row, and every partition but the first.
    const std::vector<WierszPrzegrody> sciany = WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna);
    for (int i = 2; i <= 8; i += 2) {
        const WierszPrzegrody& sciana = sciany.at(static_cast<std::size_t>(i - 1));
        okno.teksty[sciana.pole] = std::to_string(i);
        okno.teksty[*sciana.opis] = "S" + std::to_string(i);
    }
    const std::vector<WierszPrzegrody> wierszeOkien = WierszeRodzaju(RodzajPrzegrody::Okno);
    for (int r = 2; r <= 32; r += 2) {
        const WierszPrzegrody& okno_ = wierszeOkien.at(static_cast<std::size_t>(r - 1));
        okno.teksty[okno_.pole] = std::to_string(r);
        okno.teksty[*okno_.opis] = "O" + std::to_string(r);
        okno.teksty[KontrolkaOrientacjiOkna(static_cast<std::size_t>(r - 1))] = "N-E";
    }
    int n = 0; // the partitions follow the walls and windows
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        if (w.rodzaj == RodzajPrzegrody::ScianaZewnetrzna || w.rodzaj == RodzajPrzegrody::Okno) continue;
        if (n++ > 0) okno.teksty[w.pole] = std::to_string(n);
    }
    okno.teksty.insert({{velu1::Edit163, "d2"}, {velu1::Edit167, "s2"}, {velu1::Edit168, "o1"},
                        {velu1::Edit172, "p3"}});
    zapisz();

    for (int k = 0; k < 4; ++k) {
        const std::string r = std::to_string(132 + k);
        EXPECT_EQ(w("D" + r), CellValue::ofText("S" + std::to_string(2 + 2 * k))) << r;
        EXPECT_EQ(w("G" + r), CellValue::ofNumber(2 + 2 * k)) << r;
    }
    EXPECT_EQ(w("D136"), CellValue::ofText("RAZEM"));
    const std::vector<std::string> etykiety = {
        "Dach / stropodach / taras - d2",
        "Dach / stropodach / taras - ",
        "Dach / stropodach / taras - ",
        "Strop nad piwnicą nieogrzewaną - ",
        "Strop nad piwnicą nieogrzewaną - s2",
        "Ściany oddzielające pom. ogrzewane od nieogrzewanych - o1",
        "Ściany oddzielające pom. ogrzewane od nieogrzewanych - ",
        "Podłoga na gruncie w pom. ogrzewanych w piwnicy - I strefa",
        "Podłoga na gruncie w pom. ogrzewanych w piwnicy - II strefa",
        "Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - ",
        "Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - ",
        "Ściany pom. ogrzewanych w piwnicy stykające się z gruntem - p3",
        "Strop nad przejazdem",
    };
    // "PRZEGRODY" at t+2, the header at t+3.
    EXPECT_EQ(w("D138"), CellValue::ofText("PRZEGRODY"));
    for (int n = 0; n < 13; ++n) {
        const std::string r = std::to_string(140 + n);
        EXPECT_EQ(w("B" + r), CellValue::ofText(etykiety[static_cast<std::size_t>(n)])) << r;
        EXPECT_EQ(w("H" + r), CellValue::ofNumber(n + 2)) << r;
    }
    EXPECT_GE(gdzie(L("size B140:B152 8")), 0);

    for (int k = 0; k < 16; ++k) {
        const std::string r = std::to_string(182 + k);
        EXPECT_EQ(w("C" + r), CellValue::ofText("N-E")) << r;
        EXPECT_EQ(w("D" + r), CellValue::ofText("O" + std::to_string(2 + 2 * k))) << r;
        EXPECT_EQ(w("G" + r), CellValue::ofNumber(2 + 2 * k)) << r;
    }
    EXPECT_EQ(w("C198"), CellValue::ofText("RAZEM"));
}

TEST_F(ArkuszUTTest, WithNoWallTheTablesBelowMoveUp)
{
    zapisz();
    EXPECT_EQ(w("D132"), CellValue::ofText("RAZEM"));
    EXPECT_EQ(w("D134"), CellValue::ofText("PRZEGRODY"));
    EXPECT_EQ(w("B135"), CellValue::ofText("PRZEGRODA"));
    // The walls' table: its framing, then the U column of the total row opened.
    const std::vector<std::string> sciany = {
        L("border D131:J132 top thin"),    L("border D131:J132 left thin"),  L("border D131:J132 right thin"),
        L("border D131:J132 bottom thin"), L("border E131:E132 right thin"), L("border H131:H132 right thin"),
        L("border D131:J131 bottom thin"), L("border I132:J132 right none"), L("border I132:J132 bottom none"),
    };
    const auto od131 = od(sciany.front());
    ASSERT_GE(od131.size(), sciany.size());
    EXPECT_EQ(std::vector<std::string>(od131.begin(), od131.begin() + static_cast<long>(sciany.size())), sciany);
}

TEST_F(ArkuszUTTest, WithNoPartitionTheHeaderIsFramedAlone)
{
    zapisz();
    const std::vector<std::string> przegrody = {
        L("border B135:K135 top thin"),    L("border B135:K135 left thin"), L("border B135:K135 right thin"),
        L("border B135:K135 bottom thin"), L("border G135 right thin"),     L("border I135 right thin"),
        L("size B135:B136 8"),
    };
    const auto od135 = od(przegrody.front());
    ASSERT_GE(od135.size(), przegrody.size());
    EXPECT_EQ(std::vector<std::string>(od135.begin(), od135.begin() + static_cast<long>(przegrody.size())), przegrody);
}

TEST_F(ArkuszUTTest, WithNoWindowTheTotalRowFollowsTheHeader)
{
    okno.teksty[velu1::Edit58] = "0";
    zapisz();
    EXPECT_EQ(w("C182"), CellValue::ofText("RAZEM"));
    EXPECT_EQ(w("G182"), CellValue::ofNumber(0));
    const std::vector<std::string> okna = {
        L("border C181:K182 top thin"),    L("border C181:K182 left thin"),   L("border C181:K182 right thin"),
        L("border C181:K182 bottom thin"), L("border C181:C182 right thin"),  L("border E181:E182 right thin"),
        L("border H181:H182 right thin"),  L("border J181:J182 right thin"),  L("border K181:K182 right thin"),
        L("border C181:K181 bottom thin"), L("border D182:E182 bottom none"), L("border I182:J182 bottom none"),
        L("border I182:J182 right none"),  L("border K182 bottom none"),      L("border K182 right none"),
    };
    const auto od181 = od(okna.front());
    ASSERT_GE(od181.size(), okna.size());
    EXPECT_EQ(std::vector<std::string>(od181.begin(), od181.begin() + static_cast<long>(okna.size())), okna);
}

TEST_F(ArkuszUTTest, OnlyTheFailedVerdictReadsNie)
{
    for (const auto& [werdykt, odpowiedz] : std::vector<std::pair<std::string, std::string>>{
             {"Wymagania prawne nie są spełnione!", "NIE"},
             {"Wymagania prawne są spełnione!", "TAK"},
             {"Błąd - ujemna wartość E!", "TAK"},
             {"spełnienie warunku", "TAK"},
             {"Wymagania prawne nie są spełnione! ", "TAK"}}) {
        SCOPED_TRACE(werdykt);
        okno.teksty[velu1::Label78] = werdykt;
        zapisz();
        EXPECT_EQ(w("J263"), CellValue::ofText(odpowiedz));
    }
}

TEST_F(ArkuszUTTest, PageNumbersFollowL1)
{
    struct Przypadek {
        CellValue l1;
        double pierwsza;
    };
    for (const Przypadek& p : {Przypadek{{}, 1}, Przypadek{CellValue::ofNumber(10), 11},
                               Przypadek{CellValue::ofText("7"), 8}, Przypadek{CellValue::ofText(" 2,5 "), 3.5}}) {
        SCOPED_TRACE(p.pierwsza);
        l1 = p.l1;
        zapisz();
        int k = 0;
        for (const char* komorka : {"L57", "L115", "L173", "L231", "L289"})
            EXPECT_EQ(w(komorka), CellValue::ofNumber(p.pierwsza + k++)) << komorka;
    }

    l1 = CellValue::ofText("abc");
    EXPECT_THROW(zapisz(), ESpreadsheetError);
    const auto& wszystkie = fake->lines();
    const auto l1Czytane = std::find(wszystkie.begin(), wszystkie.end(), L("value L1"));
    ASSERT_NE(l1Czytane, wszystkie.end());
    // Nothing is written after the page number failed.
    EXPECT_EQ(std::vector<std::string>(l1Czytane + 1, wszystkie.end()), (std::vector<std::string>{"close", "quit"}));
}

TEST_F(ArkuszUTTest, TheBlockFrameCopiesTheFormattedHeading)
{
    zapisz();
    const std::vector<std::string> ramka = {
        L("value A1"),
        L("text F57 \"" + naglowek + "\""),
        L("centre F57"),
        L("bold F57"),
        L("value L1"),
        L("number L57 11"),
        "copy zał_stan_istn!F57 zał_stan_istn!F115",
        L("number L115 12"),
        "copy zał_stan_istn!F57 zał_stan_istn!F173",
        L("number L173 13"),
        "copy zał_stan_istn!F57 zał_stan_istn!F231",
        L("number L231 14"),
        "copy zał_stan_istn!F57 zał_stan_istn!F289",
        L("number L289 15"),
    };
    ASSERT_GE(linie.size(), ramka.size());
    EXPECT_EQ(std::vector<std::string>(linie.begin(), linie.begin() + static_cast<long>(ramka.size())), ramka);
}

TEST_F(ArkuszUTTest, TheAddressTableTakesTheTextFormatAfterItsValues)
{
    okno.teksty[velu1::Edit12] = "biuro@zorza.pl";
    zapisz();
    const long format = gdzie(L("format C73:J79 @"));
    ASSERT_GE(format, 0);
    EXPECT_LT(gdzie(L("text H79 \"biuro@zorza.pl\"")), format);
    EXPECT_LT(gdzie(L("border C78:J78 bottom thin")), format);
    EXPECT_GT(gdzie(L("bold C73:D79")), format);
    EXPECT_GT(gdzie(L("bold C73:J73")), format);
}

TEST_F(ArkuszUTTest, TheKindOfSheetChoosesTheRows)
{
    for (const auto& [rodzaj, p] : std::vector<std::pair<int, PoczatkiBlokow>>{
             {0, {57, 115, 173, 231, 289}}, {1, {52, 110, 168, 226, 284}}}) {
        SCOPED_TRACE(rodzaj);
        zapisz(rodzaj);
        EXPECT_EQ(PoczatkiBlokowUT(rodzaj), p);
        EXPECT_EQ(w("F" + std::to_string(p[0] + 11)), CellValue::ofText("Analiza energetyczna budynku"));
        EXPECT_EQ(w("F" + std::to_string(p[1] + 5)), CellValue::ofText("Dane o budynku"));
        EXPECT_EQ(w("F" + std::to_string(p[2] + 5)), CellValue::ofText("Dane o budynku - okna i drzwi"));
        EXPECT_EQ(w("B" + std::to_string(p[3] + 9)), CellValue::ofText("RODZAJ STRAT CIEPŁA"));
        EXPECT_EQ(w("B" + std::to_string(p[4] + 21)),
                  CellValue::ofText("ŁĄCZNE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ DLA BUDYNKU"));
        // The load table is the last thing written.
        EXPECT_EQ(linie.back(), L("border B" + std::to_string(p[4] + 20) + ":K" + std::to_string(p[4] + 20) + " bottom thin"));
    }
}

} // namespace
