#include "auxiliary/dane/ProjektV.h"

#include "platform/base/Numbers.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"
#include "platform/base/TypedFile.h"

#include "PomocTestow.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

using namespace orvik;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

const std::string Uszkodzony = "ORVIK - Błąd | Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";
const std::string Zapisany = "ORVIK - Zapis projektu | Projekt został pomyślnie zapisany w pliku!";

// An analysis of `pomieszczen` rooms with `okien` windows each, every table filled as the window fills it.
TProjektV Analiza(int pomieszczen, int okien)
{
    TProjektV p;
    p.nowaTabelaDanych = false;
    p.liczbaPomieszczen = pomieszczen;
    p.zakladkaDanych = p.zakladkaWynikow = p.zakladkaPodsumowania = true;
    p.pola = {"Kuchnia", "12,5", "2,6", "2", "2", "1"};
    p.pomieszczenia.SetRowCount(std::max(6, pomieszczen));
    p.dane.SetRowCount(std::max(17, pomieszczen * okien));
    p.wyniki.SetRowCount(std::max(17, pomieszczen * (okien + 1)));
    p.podsumowanie.SetRowCount(std::max(15, pomieszczen + 1));
    for (int r = 0; r < pomieszczen; ++r) {
        const std::string nr = std::to_string(r + 1);
        const std::vector<std::string> wiersz = {nr, "Pokój żółty " + nr, "20,0", "2,5", std::to_string(okien)};
        for (int k = 0; k < 5; ++k) p.pomieszczenia.SetCells(k, r, wiersz[k]);
        for (int q = 0; q < okien; ++q) {
            const int d = r * okien + q;
            for (int k = 0; k < 8; ++k) p.dane.SetCells(k, d, "d" + std::to_string(d % 1000) + "," + std::to_string(k));
            for (int k = 0; k < 10; ++k) p.wyniki.SetCells(k, r * (okien + 1) + q, std::to_string(k) + "," + nr);
        }
        p.wyniki.SetCells(4, r * (okien + 1) + okien, "RAZEM");
        for (int k = 0; k < 7; ++k) p.podsumowanie.SetCells(k, r, k == 1 ? "Pokój " + nr : std::to_string(k) + ",5");
    }
    p.podsumowanie.SetCells(1, pomieszczen, "ŁĄCZNIE");
    p.zdanie = "Łączna wymiana powietrza w budynku wynosi 29,7 m^3, co przekłada się na krotność wymian na poziomie 0,3.";
    return p;
}

void ExpectSameTable(const TTabela& a, const TTabela& b)
{
    ASSERT_EQ(a.RowCount(), b.RowCount());
    ASSERT_EQ(a.ColCount(), b.ColCount());
    for (int w = 0; w < a.RowCount(); ++w)
        for (int k = 0; k < a.ColCount(); ++k) ASSERT_EQ(a.Cells(k, w), b.Cells(k, w)) << k << "," << w;
}

class ProjektVTest : public PlikiTest {
protected:
    void SetUp() override
    {
        PlikiTest::SetUp();
        plik = folder / "analiza.okv";
    }

    void ZapiszBajty(const std::vector<std::uint8_t>& bajty)
    {
        std::ofstream out(plik, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bajty.data()), std::streamsize(bajty.size()));
    }

    fs::path plik;
};

TEST_F(ProjektVTest, AFreshWindowIsAlmostAllZeros)
{
    ASSERT_TRUE(ZapiszProjektV(plik, TProjektV()));
    EXPECT_EQ(pokazane(), Strings{Zapisany});
    const std::vector<std::uint8_t> bajty = ReadRegularFile(plik, 1 << 20);
    ASSERT_EQ(bajty.size(), 239868u);
    std::vector<std::uint8_t> oczekiwane(239868, 0);
    oczekiwane[0] = 1;
    for (auto [licznik, wiersze] : {std::pair{100, 6}, {15504, 17}, {98708, 17}, {220864, 15}}) oczekiwane[licznik] = wiersze;
    EXPECT_EQ(bajty, oczekiwane);
}

TEST_F(ProjektVTest, CellsLieColumnByColumnAtTheirOffsets)
{
    TProjektV p = Analiza(2, 1);
    p.pomieszczenia.SetCells(1, 1, "Łazienka");
    p.podsumowanie.SetCells(6, 1, "0,7");
    const RecordBuffer r = ZakodujProjektV(p);
    EXPECT_EQ(r.getI32(4), 2);
    EXPECT_EQ(r.getString(11, 40), "Kuchnia");
    EXPECT_EQ(r.getString(88, 8), "1");
    EXPECT_EQ(r.getString(104 + 9, 8), "2");          // rooms, column 0, row 1
    EXPECT_EQ(r.getString(5504, 8), "1");             // rooms, column 4, row 0
    EXPECT_EQ(r.getU8(7304 + 41), 8);                 // "Łazienka" in cp1250: one byte a letter
    EXPECT_EQ(r.getU8(7304 + 42), 0xA3);
    EXPECT_EQ(r.getString(58708 + 9, 8), "d1,7");     // data, column 7, row 1
    EXPECT_EQ(r.getString(107712 + 9000 * 7, 8), "9,1"); // results, column 9, row 0
    EXPECT_EQ(r.getString(179712 + 41 * 2, 40), "1,2"); // results, column 1, row 2
    EXPECT_EQ(r.getString(222668 + 1800 * 4 + 9, 8), "0,7"); // summary, column 6, row 1
    EXPECT_EQ(r.getString(231668 + 41 * 2, 40), "ŁĄCZNIE");
    EXPECT_EQ(r.getString(220712, 150), p.zdanie);
}

TEST_F(ProjektVTest, ALargeAnalysisComesBackWhole)
{
    const TProjektV p = Analiza(150, 4);
    ASSERT_TRUE(ZapiszProjektV(plik, p));
    pokazane();
    const auto odczytany = WczytajProjektV(plik);
    ASSERT_TRUE(odczytany);
    EXPECT_TRUE(pokazane().empty());
    const TProjektV& q = odczytany->projekt;
    EXPECT_EQ(q.nowaTabelaDanych, false);
    EXPECT_EQ(q.liczbaPomieszczen, 150);
    EXPECT_TRUE(q.zakladkaDanych && q.zakladkaWynikow && q.zakladkaPodsumowania);
    EXPECT_EQ(q.pola, p.pola);
    EXPECT_EQ(q.zdanie, p.zdanie);
    ExpectSameTable(q.pomieszczenia, p.pomieszczenia);
    ExpectSameTable(q.dane, p.dane);
    ExpectSameTable(q.wyniki, p.wyniki);
    ExpectSameTable(q.podsumowanie, p.podsumowanie);
    EXPECT_EQ(q.dane.RowCount(), 600);
    EXPECT_EQ(odczytany->wymianaLaczna, 675.0f); // 150 rooms of "4,5"
}

TEST_F(ProjektVTest, LongNamesAndTheSentenceAreCutToTheirFields)
{
    TProjektV p;
    p.pomieszczenia.SetCells(1, 0, std::string(40, 'a') + "ż");
    p.wyniki.SetCells(1, 0, std::string(45, '7')); // a name of digits is still a name
    p.pola[0] = std::string(39, 'b') + "ść";
    p.zdanie = std::string(151, 'z');
    const auto q = OdczytajProjektV(ZakodujProjektV(p));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->pomieszczenia.Cells(1, 0), std::string(40, 'a'));
    EXPECT_EQ(q->wyniki.Cells(1, 0), std::string(40, '7'));
    EXPECT_EQ(q->pola[0], std::string(39, 'b') + "ś");
    EXPECT_EQ(q->zdanie, std::string(150, 'z'));
}

// A number cell holds 8 characters. A text that fits is stored as it is; a number that does not
// is stored in a shorter text of the same value, a whole number as a whole number, or the save is
// refused naming the cell, and the earlier file stays as it was; a text that is no number is cut,
// unless the cut would read as a number.
TEST_F(ProjektVTest, ANumberItsCellCannotHoldIsStoredWholeOrTheSaveIsRefusedNamingTheCell)
{
    const struct {
        const char* opis;
        TTabela TProjektV::*tabela; // none: an entry field
        int kolumna, wiersz;
        std::string tekst;
        const char* zapisany; // none: refused
        const char* gdzie = "";
        double odstep = 0; // how far a computed result rounded to its cell may lie from the text
    } przypadki[] = {
        {"fits", &TProjektV::podsumowanie, 4, 0, "12,5", "12,5"},
        {"fits with its blanks and sign", &TProjektV::dane, 3, 1, " +1,500 ", " +1,500 "},
        {"an exponent that fits", &TProjektV::wyniki, 6, 0, "1,3E8", "1,3E8"},
        {"the hall's stream", &TProjektV::podsumowanie, 4, 0, "130000000,0", "1,3E8"},
        {"the hall's volume", &TProjektV::wyniki, 3, 0, "13000000,0", "13000000"},
        {"a negative stream", &TProjektV::wyniki, 6, 1, "-13000000,0", "-1,3E7"},
        {"a small number", &TProjektV::dane, 5, 2, "0,000000100", "1E-7"},
        {"a whole number with leading zeros", &TProjektV::pomieszczenia, 4, 0, "0000000002", "2"},
        {"a whole real", &TProjektV::pomieszczenia, 2, 1, "100000000", "1E8"},
        {"a computed stream of tenths", &TProjektV::podsumowanie, 4, 0, "1234567,8", "1234568", "", 0.5},
        {"a computed result of tenths", &TProjektV::wyniki, 6, 1, "-9876543,2", "-9876543", "", 0.5},
        {"a computed result too long when whole", &TProjektV::podsumowanie, 4, 1, "123456789,1", nullptr,
         "w tabeli \"Podsumowanie wyników\" (wiersz 2, kolumna 5)"},
        {"a typed room's tenths", &TProjektV::pomieszczenia, 2, 0, "1234567,8", nullptr,
         "w tabeli \"Tabela pomieszczeń\" (wiersz 1, kolumna 3)"},
        {"a whole number too long", &TProjektV::pomieszczenia, 0, 1, "100000000", nullptr,
         "w tabeli \"Tabela pomieszczeń\" (wiersz 2, kolumna 1)"},
        {"a count no whole number", &TProjektV::pomieszczenia, 4, 1, "12345678,0", nullptr,
         "w tabeli \"Tabela pomieszczeń\" (wiersz 2, kolumna 5)"},
        {"an entry", nullptr, 1, 0, "1234567,89", nullptr, "w polu \"Powierzchnia\""},
        {"an entry of whole numbers", nullptr, 3, 0, "100000000", nullptr, "w polu \"Ilość okien/drzwi\""},
        {"no number", &TProjektV::dane, 4, 0, "brak danych", "brak dan"},
        {"no number that a cut makes one", &TProjektV::dane, 6, 2, "12345678x", nullptr,
         "w tabeli \"Tabela danych\" (wiersz 3, kolumna 7)"},
    };
    const TProjektV wczesniejszy = Analiza(2, 2);
    ASSERT_TRUE(ZapiszProjektV(plik, wczesniejszy));
    pokazane();
    const std::vector<std::uint8_t> wczesniejszyPlik = ReadRegularFile(plik, 1 << 20);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TProjektV projekt = Analiza(2, 2);
        if (p.tabela) (projekt.*p.tabela).SetCells(p.kolumna, p.wiersz, p.tekst);
        else projekt.pola[static_cast<std::size_t>(p.kolumna)] = p.tekst;
        if (!p.zapisany) {
            EXPECT_FALSE(ZapiszProjektV(plik, projekt));
            EXPECT_EQ(pokazane(), Strings{"ORVIK - Zapis projektu | Projekt nie mieści się w pliku: wartość \"" + p.tekst
                                          + "\" " + p.gdzie + " ma więcej niż 8 znaków, a krócej nie da się jej zapisać bez zmiany."});
            EXPECT_EQ(ReadRegularFile(plik, 1 << 20), wczesniejszyPlik);
            EXPECT_THROW(ZakodujProjektV(projekt), std::length_error);
            continue;
        }
        ASSERT_TRUE(ZapiszProjektV(plik, projekt));
        pokazane();
        const auto q = WczytajProjektV(plik);
        ASSERT_TRUE(q);
        const std::string odczytany = p.tabela ? (q->projekt.*p.tabela).Cells(p.kolumna, p.wiersz)
                                               : q->projekt.pola[static_cast<std::size_t>(p.kolumna)];
        EXPECT_EQ(odczytany, p.zapisany);
        double przed = 0, po = 0;
        if (TryStrToFloat(p.tekst, przed)) {
            ASSERT_TRUE(TryStrToFloat(odczytany, po));
            EXPECT_NEAR(po, przed, p.odstep);
        }
        ASSERT_TRUE(ZapiszProjektV(plik, wczesniejszy));
        pokazane();
    }
}

TEST_F(ProjektVTest, AProjectBeyondTheFileIsNotWritten)
{
    TProjektV p = Analiza(3, 1);
    p.dane.SetRowCount(801);
    EXPECT_FALSE(ZapiszProjektV(plik, p));
    EXPECT_EQ(pokazane(), Strings{"ORVIK - Zapis projektu | Projekt nie mieści się w pliku: jego tabele mają więcej wierszy, niż plik może pomieścić."});
    EXPECT_FALSE(fs::exists(plik));
    EXPECT_THROW(ZakodujProjektV(p), std::length_error);

    p = Analiza(3, 1);
    p.liczbaPomieszczen = 7; // more rooms than the rooms table holds
    EXPECT_FALSE(MiesciSieWRekordzie(p));
    p.pomieszczenia.SetRowCount(200);
    p.liczbaPomieszczen = 200;
    EXPECT_FALSE(MiesciSieWRekordzie(p));
    p.liczbaPomieszczen = 199;
    EXPECT_TRUE(MiesciSieWRekordzie(p));
}

TEST_F(ProjektVTest, AFileSavedBeforeTheFirstCalculationOpens)
{
    TProjektV p = Analiza(3, 2);
    p.wyniki = TTabela(10, 17);
    p.podsumowanie = TTabela(7, 15);
    p.zdanie.clear();
    ASSERT_TRUE(ZapiszProjektV(plik, p));
    pokazane();
    const auto q = WczytajProjektV(plik);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->wymianaLaczna, 0.0f);
    ExpectSameTable(q->projekt.dane, p.dane);
    EXPECT_TRUE(pokazane().empty());
}

TEST_F(ProjektVTest, TheSentAirStreamIsTheStoredSumIn32Bits)
{
    TProjektV p = Analiza(3, 1);
    for (auto [r, v] : {std::pair{0, "10,8"}, {1, "9,4"}, {2, "0,1"}}) p.podsumowanie.SetCells(4, r, v);
    p.podsumowanie.SetCells(4, 3, "1000"); // the total row is not a room
    EXPECT_EQ(*WymianaLaczna(p), Single(Single(Single(10.8) + 9.4f) + 0.1f));
    for (const char* zla : {"x", "1E39", "-3E38"}) {
        p.podsumowanie.SetCells(4, 1, zla);
        p.podsumowanie.SetCells(4, 2, "-3E38");
        EXPECT_FALSE(WymianaLaczna(p)) << zla;
    }
    p.podsumowanie.SetCells(4, 1, "x");
    ASSERT_TRUE(ZapiszProjektV(plik, p));
    pokazane();
    EXPECT_FALSE(WczytajProjektV(plik));
    EXPECT_EQ(pokazane(), Strings{Uszkodzony});
}

// A building as the window leaves it after "Oblicz": a room of 20 m² × 2,5 m with one window, one
// of 15 m² × 2,6 m with two; the stored summary is made up, so that a recomputed figure shows.
TProjektV Obliczona()
{
    TProjektV p;
    p.nowaTabelaDanych = false;
    p.liczbaPomieszczen = 2;
    p.zakladkaDanych = p.zakladkaWynikow = p.zakladkaPodsumowania = true;
    p.pola = {"", "", "", "", "2", "1"};
    const std::vector<Strings> pomieszczenia = {{"1", "Pokój", "20", "2,5", "1"}, {"2", "Kuchnia", "15", "2,6", "2"}};
    const std::vector<Strings> dane = {{"1", "Pokój", "1", "1,2", "1,5", "0", "2", "1"},
                                       {"2", "Kuchnia", "1", "0,9", "1,2", "0,5", "2", "1"},
                                       {"", "", "2", "1,5", "1,5", "0", "1", "2"}};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k) p.pomieszczenia.SetCells(k, r, pomieszczenia[r][k]);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 8; ++k) p.dane.SetCells(k, r, dane[r][k]);
    for (int r = 0; r < 2; ++r) p.podsumowanie.SetCells(4, r, "100,0");
    p.zdanie = "zmyślone";
    return p;
}

// The file is the user's work: values no building has (a ΔP of 1500 typed in Pa where daPa is
// meant, a negative area, an absurd stored stream) open exactly as saved, and the stream to send is
// the stored summary's sum; "Oblicz" and the window the stream lands in weigh them.
TEST_F(ProjektVTest, EveryValueOpensAsStoredAndTheStoredSumIsSent)
{
    const struct {
        const char* opis;
        TTabela TProjektV::*tabela;
        int kolumna, wiersz;
        const char* tekst;
        float wymiana;
    } przypadki[] = {
        {"as saved", &TProjektV::dane, 7, 0, "1", 200},
        {"ΔP 1500", &TProjektV::dane, 7, 2, "1500", 200},
        {"area -20", &TProjektV::pomieszczenia, 2, 0, "-20", 200},
        {"height 0", &TProjektV::pomieszczenia, 3, 1, "0", 200},
        {"windows -1", &TProjektV::pomieszczenia, 4, 0, "-1", 200},
        {"c 3,4E38", &TProjektV::dane, 5, 2, "3,4E38", 200},
        {"a0 -5", &TProjektV::dane, 6, 1, "-5", 200},
        {"a stream of -5", &TProjektV::podsumowanie, 4, 1, "-5", 95},
        {"a stream of 3,4E38", &TProjektV::podsumowanie, 4, 1, "3,4E38", Single(3.4e38 + 100)},
        {"an empty stream", &TProjektV::podsumowanie, 4, 0, "", 100},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TProjektV zapisany = Obliczona();
        zapisany.pola[5] = "1500";
        (zapisany.*p.tabela).SetCells(p.kolumna, p.wiersz, p.tekst);
        ASSERT_TRUE(ZapiszProjektV(plik, zapisany));
        pokazane();
        const auto q = WczytajProjektV(plik);
        ASSERT_TRUE(q);
        EXPECT_TRUE(pokazane().empty());
        EXPECT_EQ(ZakodujProjektV(q->projekt).bytes(), ZakodujProjektV(zapisany).bytes());
        EXPECT_EQ(q->projekt.zdanie, "zmyślone");
        EXPECT_EQ(q->wymianaLaczna, p.wymiana);
    }
}

TEST_F(ProjektVTest, FilesOfTheWrongSizeOrKindAreRefused)
{
    ASSERT_TRUE(ZapiszProjektV(plik, Analiza(2, 1)));
    std::vector<std::uint8_t> bajty = ReadRegularFile(plik, 1 << 20);
    bajty.pop_back();
    ZapiszBajty(bajty);
    EXPECT_FALSE(WczytajProjektV(plik));

    bajty.resize(300000, 0xEE); // only the first record is read
    ZapiszBajty(bajty);
    bajty[239867] = 0;
    EXPECT_TRUE(WczytajProjektV(plik));

    EXPECT_FALSE(WczytajProjektV(folder / "brak.okv"));
    EXPECT_FALSE(WczytajProjektV(folder));
    EXPECT_EQ(pokazane(), (Strings{Zapisany, Uszkodzony, "ORVIK - Błąd | Próba odczytania projektu z pliku zakończyła się niepowodzeniem.",
                                   "ORVIK - Błąd | Próba odczytania projektu z pliku zakończyła się niepowodzeniem."}));
}

// Only the first record is read: a longer file opens with the figures of the record alone.
TEST_F(ProjektVTest, ALongerFileOpensAsItsFirstRecordAndAShorterOneIsRefused)
{
    const TProjektV p = Analiza(4, 2);
    const std::vector<std::uint8_t> rekord = ZakodujProjektV(p).bytes();
    const std::pair<std::size_t, bool> przypadki[] = {
        {TProjektV::Rozmiar, true}, {TProjektV::Rozmiar + 1, true}, {2 * TProjektV::Rozmiar, true},
        {3 * TProjektV::Rozmiar + 5, true}, {TProjektV::Rozmiar - 1, false}, {1, false},
    };
    for (const auto& [rozmiar, otwiera] : przypadki) {
        SCOPED_TRACE(rozmiar);
        std::vector<std::uint8_t> bajty = rekord;
        bajty.resize(rozmiar, 0xEE);
        ZapiszBajty(bajty);
        const auto q = WczytajProjektV(plik);
        ASSERT_EQ(q.has_value(), otwiera);
        if (!otwiera) {
            EXPECT_EQ(pokazane(), Strings{Uszkodzony});
            continue;
        }
        EXPECT_TRUE(pokazane().empty());
        EXPECT_EQ(ZakodujProjektV(q->projekt).bytes(), rekord);
        EXPECT_EQ(q->wymianaLaczna, 18.0f); // 4 rooms of "4,5"
    }
}

TEST_F(ProjektVTest, BadCountsAreRefusedAndFlagsReadAsSet)
{
    const RecordBuffer dobry = ZakodujProjektV(Analiza(2, 1));
    const std::pair<std::size_t, std::int32_t> zle[] = {
        {100, 201}, {100, -1}, {15504, 801}, {98708, 1001}, {220864, 201}, {220864, INT32_MIN},
        {4, -1}, {4, 200}, {4, 7}, // rooms beyond 199 or beyond the rooms table (6 rows)
    };
    for (auto [pole, wartosc] : zle) {
        RecordBuffer r = dobry;
        r.putI32(pole, wartosc);
        EXPECT_FALSE(OdczytajProjektV(r)) << pole << " " << wartosc;
    }
    RecordBuffer r = dobry;
    for (std::size_t flaga : {0, 8, 9, 10}) r.putU8(flaga, 7);
    r.putU8(104, 255); // a length byte beyond its field
    const auto p = OdczytajProjektV(r);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->nowaTabelaDanych && p->zakladkaDanych && p->zakladkaWynikow && p->zakladkaPodsumowania);
    EXPECT_EQ(p->pomieszczenia.Cells(0, 0), "1"); // the field's capacity, ended by its first NUL
}

// The rooms' numbers of windows and doors say how many rows the data and results tables need:
// counts beyond what the tables hold are not saved, while a file that holds them (saved by an
// earlier version) opens with its rooms as stored, for "Przygotuj tabelę danych" and "Oblicz" to
// refuse; summing them never overflows, however large each count is.
TEST_F(ProjektVTest, WindowCountsBeyondTheTablesAreNotSavedButOpen)
{
    const struct {
        const char* opis;
        int pomieszczen;
        std::string okien; // each room's count
        bool miesciSie;
    } przypadki[] = {
        {"800 in all", 2, "400", true},
        {"801 in all", 3, "267", false},
        {"a room no number, another none", 2, "x", true},
        {"negative counts", 22, "-9999999", true},
        {"22 rooms near the cell's capacity", 22, "99999999", false},
        {"199 rooms of the largest whole number", 199, "2147483647", false},
        {"a million in one room", 1, "1000000", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TProjektV projekt = Analiza(p.pomieszczen, 1);
        for (int r = 0; r < p.pomieszczen; ++r) projekt.pomieszczenia.SetCells(4, r, p.okien);
        fs::remove(plik);
        EXPECT_EQ(ZapiszProjektV(plik, projekt), p.miesciSie);
        EXPECT_EQ(fs::exists(plik), p.miesciSie);
        if (!p.miesciSie) {
            EXPECT_EQ(pokazane(), Strings{"ORVIK - Zapis projektu | Projekt nie mieści się w pliku. Analiza może objąć najwyżej "
                                          "800 okien i drzwi oraz łącznie 1000 okien, drzwi i pomieszczeń."});
        }
        // The same counts in a file an earlier version wrote.
        RecordBuffer rekord = ZakodujProjektV(Analiza(p.pomieszczen, 1));
        for (int r = 0; r < p.pomieszczen; ++r) rekord.putString(5504 + 9 * static_cast<std::size_t>(r), 8, p.okien);
        ZapiszBajty(rekord.bytes());
        pokazane();
        const auto q = WczytajProjektV(plik);
        ASSERT_TRUE(q);
        EXPECT_TRUE(pokazane().empty());
        EXPECT_EQ(q->projekt.liczbaPomieszczen, p.pomieszczen);
        EXPECT_EQ(q->projekt.pomieszczenia.Cells(4, p.pomieszczen - 1), p.okien.substr(0, 8));
        EXPECT_EQ(q->projekt.dane.RowCount(), std::max(17, p.pomieszczen));
        EXPECT_EQ(q->wymianaLaczna, 4.5f * static_cast<float>(p.pomieszczen));
        // Unchanged, it is refused again as typed counts are, and the file stays.
        EXPECT_EQ(ZapiszProjektV(plik, q->projekt), p.miesciSie);
        if (!p.miesciSie) {
            EXPECT_EQ(ReadRegularFile(plik, 1 << 20), rekord.bytes());
        }
        pokazane();
    }
}

// Damaged records: cut, grown, overwritten with garbage, counts and length bytes at their
// extremes. Each is read or refused with the message, never more; what is read fits the window's
// tables, holds no control character and gives an air stream that can be sent on.
TEST_F(ProjektVTest, DamagedFilesNeverBreakTheReader)
{
    const std::vector<std::uint8_t> dobry = ZakodujProjektV(Analiza(5, 3)).bytes();
    const std::size_t liczniki[] = {4, 100, 15504, 98708, 220864};
    std::mt19937 los(32);
    for (int proba = 0; proba < 60; ++proba) {
        std::vector<std::uint8_t> bajty = dobry;
        switch (proba % 5) {
        case 0: bajty.resize(los() % bajty.size()); break;
        case 1: bajty.resize(bajty.size() + los() % 1000, std::uint8_t(los())); break;
        case 2:
            for (int i = 0; i < 2000; ++i) bajty[los() % bajty.size()] = std::uint8_t(los());
            break;
        case 3: {
            const std::int32_t skrajne[] = {INT32_MIN, -1, 0, 1, 199, 200, 1000, 1001, INT32_MAX};
            RecordBuffer r(bajty);
            r.putI32(liczniki[los() % 5], skrajne[los() % 9]);
            bajty = r.bytes();
            break;
        }
        default:
            for (std::size_t i = 0; i < bajty.size(); i += 1 + los() % 50) bajty[i] = 0xFF; // length bytes at 255
        }
        ZapiszBajty(bajty);
        const auto p = WczytajProjektV(plik);
        const Strings shown = pokazane();
        if (!p) {
            EXPECT_EQ(shown, Strings{Uszkodzony});
            continue;
        }
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(MiesciSieWRekordzie(p->projekt));
        EXPECT_TRUE(std::isfinite(p->wymianaLaczna));
        const auto czysty = [](const std::string& t) {
            return std::none_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        };
        for (const std::string& pole : p->projekt.pola) EXPECT_TRUE(czysty(pole));
        for (const TTabela* t : {&p->projekt.pomieszczenia, &p->projekt.dane, &p->projekt.wyniki, &p->projekt.podsumowanie})
            for (int w = 0; w < t->RowCount(); ++w)
                for (int k = 0; k < t->ColCount(); ++k) EXPECT_TRUE(czysty(t->Cells(k, w)));
    }
}

} // namespace
