#include "auxiliary/dane/ProjektU.h"

#include "auxiliary/dane/NazwyVelu2.h"
#include "platform/base/Cp1250.h"
#include "platform/base/RegularFile.h"

#include "PomocTestow.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>

using namespace orvik;
using namespace orvik::velu2;
namespace fs = std::filesystem;

namespace {

// Records written byte by byte from the offsets of the file format, not from the program's tables.
class Rekord {
public:
    explicit Rekord(std::size_t rozmiar) : bajty(rozmiar, 0) {}
    Rekord& tekst(std::size_t gdzie, std::size_t pojemnosc, const std::string& utf8)
    {
        const std::string cp = Utf8ToCp1250(utf8);
        bajty.at(gdzie) = static_cast<std::uint8_t>(std::min(cp.size(), pojemnosc));
        std::memcpy(&bajty.at(gdzie + 1), cp.data(), std::min(cp.size(), pojemnosc));
        return *this;
    }
    Rekord& bajt(std::size_t gdzie, std::uint8_t b)
    {
        bajty.at(gdzie) = b;
        return *this;
    }
    Rekord& int32(std::size_t gdzie, std::int32_t v)
    {
        for (int i = 0; i < 4; ++i) bajty.at(gdzie + i) = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
        return *this;
    }
    void zapisz(const fs::path& plik) const
    {
        std::ofstream(plik, std::ios::binary).write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
    }
    std::vector<std::uint8_t> bajty;
};

// What every layout holds: two layers, the kind, temperatures, result and first corrections.
Rekord Wspolny(std::size_t rozmiar)
{
    Rekord r(rozmiar);
    r.bajt(0, 2).tekst(4, 10, "1").tekst(15, 10, "2");
    r.tekst(147, 100, "Tynk cementowo-wapienny").tekst(248, 100, "Mur z cegły żółtej");
    r.tekst(1460, 10, "0,82").tekst(1471, 10, "0,77").tekst(1603, 10, "0,015").tekst(1614, 10, "0,25");
    r.tekst(1746, 10, "0,90").tekst(1757, 10, "0,85").tekst(1889, 10, "").tekst(1900, 10, "1");
    r.int32(2032, 9).tekst(2036, 10, "20").tekst(2047, 10, "-18").tekst(2058, 10, "0,13").tekst(2069, 10, "0,04");
    r.int32(2116, 1).tekst(2120, 10, "1,234").bajt(2131, 1);
    r.bajt(2132, 1).tekst(2133, 10, "2").tekst(2144, 10, "0,01");
    r.bajt(2155, 1).tekst(2156, 10, "50").tekst(2167, 10, "6").tekst(2178, 10, "4").tekst(2189, 10, "0,00002");
    r.int32(2200, 2).bajt(2204, 1);  // the computed bridge box, or the own addition's in the oldest layout
    return r;
}

class ProjektUTest : public PlikiTest {};

TEST_F(ProjektUTest, EachOlderSizeRestoresExactlyItsOwnFields)
{
    struct Przypadek {
        std::size_t rozmiar;
        Rekord rekord;
        WartosciPol<std::string> teksty;  // fields this layout restores beyond the shared ones
        std::vector<NazwaPola> puste;     // fields it has no place for
    };
    std::vector<Przypadek> przypadki;
    {
        Rekord r = Wspolny(2216);
        r.bajt(2204, 1).tekst(2205, 10, "0,02");
        przypadki.push_back({2216, r, {{Edit5, "0,02"}}, {Edit13, Edit14, EditWeryfikator, MaskEditData}});
    }
    {
        Rekord r = Wspolny(63696);
        r.bajt(2204, 1).tekst(2205, 10, "0,07").bajt(2216, 1).tekst(2217, 10, "0,02");
        przypadki.push_back({63696, r, {{Edit13, "0,07"}, {Edit5, "0,02"}}, {Edit14, EditWeryfikator}});
    }
    {
        Rekord r = Wspolny(65376);
        r.bajt(2204, 1).tekst(2205, 10, "0,07").bajt(63695, 1).tekst(63696, 10, "3").tekst(63812, 10, "0,50");
        r.bajt(63823, 1).tekst(63824, 50, "PALU").tekst(63875, 50, "Ściana").tekst(63926, 100, "Mur dwuwarstwowy");
        r.tekst(64027, 10, "S01").tekst(64038, 100, "Jan Inwestor").tekst(64038 + 12 * 101, 100, "Anna Weryfikator");
        r.tekst(65351, 10, "01/02/03").tekst(65362, 10, "R-7");
        przypadki.push_back({65376, r,
                             {{Edit13, "0,07"}, {Edit14, "3"}, {Edit22, "0,50"}, {ComboBoxDostawcaPrzegrody, "PALU"},
                              {ComboBoxRodzajPrzegrody, "Ściana"}, {EditNazwaPrzegrody, "Mur dwuwarstwowy"},
                              {EditKodPrzegrody, "S01"}, {EditNazwaInwestora, "Jan Inwestor"},
                              {EditWeryfikator, "Anna Weryfikator"}, {MaskEditData, "01/02/03"},
                              {EditNumerRysunku, "R-7"}},
                             {EditUprawnieniaWeryfikatora, EditNazwaPrzegrodyZwyklej}});
    }
    {
        Rekord r = Wspolny(65524);
        r.bajt(63823, 1).tekst(63824, 50, "BASTERIN").tekst(63875, 50, "Dach skośny");
        r.tekst(63926, 150, std::string(150, 'n')).tekst(64077, 10, "D02");
        r.tekst(64088 + 13 * 101, 100, "upr. 12/34").tekst(65502, 10, "05/06/07").tekst(65513, 10, "R-8");
        przypadki.push_back({65524, r,
                             {{ComboBoxDostawcaPrzegrody, "BASTERIN"}, {ComboBoxRodzajPrzegrody, "Dach skośny"},
                              {EditNazwaPrzegrody, std::string(150, 'n')}, {EditKodPrzegrody, "D02"},
                              {EditUprawnieniaWeryfikatora, "upr. 12/34"}, {MaskEditData, "05/06/07"},
                              {EditNumerRysunku, "R-8"}},
                             {EditNazwaPrzegrodyZwyklej}});
    }
    {
        Rekord r = Wspolny(65628);
        r.tekst(63823, 100, "Ściana kolankowa").bajt(63924, 1).tekst(63925, 50, "PALU").tekst(64178, 10, "W3");
        r.tekst(64189 + 13 * 101, 100, "upr. 99").tekst(65603, 10, "09/10/11").tekst(65614, 10, "R-9");
        r.bajt(63762, 1).int32(63764, 2).int32(63768, 1).int32(63772, 1).tekst(63776, 10, "0,15");
        przypadki.push_back({65628, r,
                             {{EditNazwaPrzegrodyZwyklej, "Ściana kolankowa"}, {ComboBoxDostawcaPrzegrody, "PALU"},
                              {EditKodPrzegrody, "W3"}, {EditUprawnieniaWeryfikatora, "upr. 99"},
                              {MaskEditData, "09/10/11"}, {EditNumerRysunku, "R-9"}, {Edit20, "0,15"}},
                             {}});
    }
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rozmiar);
        const fs::path plik = folder / "p.oku";
        p.rekord.zapisz(plik);
        const std::optional<TProjektU> projekt = CzytajPlikProjektuU(plik);
        ASSERT_TRUE(projekt);
        EXPECT_EQ(projekt->liczbaWarstw, 2);
        EXPECT_EQ(projekt->kolumny[1][1], "Mur z cegły żółtej");
        EXPECT_EQ(projekt->kolumny[3][0], "0,015");
        EXPECT_EQ(projekt->kolumny[KolumnaSG2][1], "0,85");
        EXPECT_EQ(projekt->kolumny[4][1], "1");
        EXPECT_EQ(projekt->Indeks(ComboBox2), 9);
        EXPECT_EQ(projekt->Indeks(RG2), 1);
        EXPECT_EQ(projekt->Indeks(RadioGroup1), 2);
        EXPECT_EQ(projekt->Tekst(Edit7), "-18");
        EXPECT_EQ(projekt->Tekst(Label30), "1,234");
        EXPECT_TRUE(projekt->Znacznik(Label33));
        EXPECT_TRUE(projekt->Znacznik(CheckBox3));
        EXPECT_EQ(projekt->Tekst(Edit4), "0,00002");
        EXPECT_EQ(projekt->Znacznik(CheckBox4), p.rozmiar != 2216);
        for (const auto& [nazwa, tekst] : p.teksty) EXPECT_EQ(projekt->Tekst(nazwa), tekst) << TekstNazwy(nazwa);
        for (NazwaPola nazwa : p.puste) EXPECT_EQ(projekt->teksty.count(nazwa), 0u) << TekstNazwy(nazwa);
        if (p.rozmiar == 65628) {
            EXPECT_EQ(projekt->Indeks(ComboBox4), 2);
            EXPECT_TRUE(projekt->Znacznik(CheckBoxPrzegrodaTypowa));
        }
    }
}

TEST_F(ProjektUTest, WritingGivesTheNewestRecordAndReadingItBackGivesTheSameProject)
{
    Rekord r = Wspolny(65628);
    r.tekst(63823, 100, "Ściana").tekst(64189, 100, "Inwestor").tekst(65614, 10, "R-1").bajt(63787, 1).int32(63792, 3);
    r.int32(63764, -1);
    const std::optional<TProjektU> projekt = OdczytajProjektU(RecordBuffer(r.bajty));
    ASSERT_TRUE(projekt);
    const RecordBuffer zapisany = ZakodujProjektU(*projekt);
    EXPECT_EQ(zapisany.bytes(), r.bajty);
}

// Every shipped typical partition, a file made outside the calculator, reads and writes back
// unchanged.
TEST_F(ProjektUTest, StoredFilesReadAndWriteBackByteForByte)
{
    int pliki = 0;
    for (const auto& plik : fs::recursive_directory_iterator(fs::path(ORVIK_SHIPPED_DATA_DIR) / "PrzegrodyTypowe")) {
        if (plik.path().extension() != ".okt") continue;
        SCOPED_TRACE(plik.path().filename().string());
        ++pliki;
        const std::optional<TProjektU> projekt = CzytajPlikProjektuU(plik.path());
        ASSERT_TRUE(projekt);
        EXPECT_TRUE(ZakodujProjektU(*projekt).bytes() == ReadRegularFile(plik.path(), TProjektU::Rozmiar));
    }
    EXPECT_GT(pliki, 10);
}

TEST_F(ProjektUTest, TextsAreCutToTheirFieldsAndCountsKeptWithinTheGrid)
{
    TProjektU p;
    p.liczbaWarstw = 40;
    p.teksty[Edit6] = "123456789012345";
    p.kolumny[1][12] = std::string(300, 'x');
    const RecordBuffer rekord = ZakodujProjektU(p);
    EXPECT_EQ(rekord.bytes()[0], 13);
    EXPECT_EQ(rekord.bytes()[2036], 10);
    const std::optional<TProjektU> z = OdczytajProjektU(rekord);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Tekst(Edit6), "1234567890");
    EXPECT_EQ(z->kolumny[1][12], std::string(100, 'x'));

}

// A record is damaged when its layer count is no count of the grid, or its result, which only the
// calculation writes, is no number.
TEST_F(ProjektUTest, ADamagedCountOrResultIsNoProject)
{
    const struct {
        std::uint8_t liczba;
        const char* wynik;
        bool projekt;
    } przypadki[] = {
        {13, "0,254", true}, {0, "", true}, {2, "0.254", true}, {2, "-1,5E3", true},
        {14, "0,254", false}, {0x7F, "0,254", false}, {0x80, "0,254", false}, {0xFF, "0,254", false},
        {2, "abc", false}, {2, "0,25 W", false}, {2, "1E400", false}, {2, ",", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.liczba) + " " + p.wynik);
        Rekord r = Wspolny(TProjektU::Rozmiar);
        r.bajt(0, p.liczba).tekst(2120, 10, p.wynik);
        const std::optional<TProjektU> odczytany = OdczytajProjektU(RecordBuffer(r.bajty));
        ASSERT_EQ(odczytany.has_value(), p.projekt);
        if (p.projekt) {
            EXPECT_EQ(odczytany->liczbaWarstw, p.liczba);
        }
    }
}

// An item index names an item of its list or none (-1): the lists offer nothing else, so any other
// index is a damaged record, whichever window reads it.
TEST_F(ProjektUTest, AnIndexItsListDoesNotHaveIsNoProject)
{
    const struct {
        std::size_t gdzie;
        std::int32_t elementy;
    } listy[] = {
        {2032, 10}, {2116, 2}, {2200, 3}, {63764, 3}, {63768, 3}, {63772, 2}, {63788, 2}, {63792, 4}, {63808, 5},
    };
    for (const auto& l : listy)
        for (const std::int32_t indeks : {-1, 0, l.elementy - 1, l.elementy, -2, INT32_MAX, INT32_MIN}) {
            SCOPED_TRACE(std::to_string(l.gdzie) + ": " + std::to_string(indeks));
            Rekord r = Wspolny(TProjektU::Rozmiar);
            r.int32(l.gdzie, indeks);
            EXPECT_EQ(OdczytajProjektU(RecordBuffer(r.bajty)).has_value(), indeks >= -1 && indeks < l.elementy);
        }
}

// A file longer than the newest layout is that layout from its first record, whatever follows;
// a size between the layouts, or below the newest, is no project.
TEST_F(ProjektUTest, FilesOfNoLayoutAreRefusedOrReadFromTheirStart)
{
    Rekord wzor = Wspolny(TProjektU::Rozmiar);
    wzor.tekst(63823, 100, "Ściana").tekst(65614, 10, "R-2");
    wzor.zapisz(folder / "wzor.oku");
    const std::optional<TProjektU> dokladny = CzytajPlikProjektuU(folder / "wzor.oku");
    ASSERT_TRUE(dokladny);
    const std::pair<std::size_t, bool> przypadki[] = {
        {TProjektU::Rozmiar + 1, true}, {2 * TProjektU::Rozmiar, true}, {3 * TProjektU::Rozmiar + 7, true},
        {TProjektU::Rozmiar - 1, false}, {65525, false}, {65377, false}, {63697, false}, {2217, false}, {2215, false},
        {1, false}, {0, false},
    };
    for (const auto& [rozmiar, otwiera] : przypadki) {
        SCOPED_TRACE(rozmiar);
        Rekord r = wzor;
        r.bajty.resize(rozmiar, 0xFF);
        r.zapisz(folder / "p.oku");
        const std::optional<TProjektU> z = CzytajPlikProjektuU(folder / "p.oku");
        ASSERT_EQ(z.has_value(), otwiera);
        if (otwiera) {
            EXPECT_EQ(ZakodujProjektU(*z).bytes(), ZakodujProjektU(*dokladny).bytes());
        }
    }
    EXPECT_FALSE(CzytajPlikProjektuU(folder / "brak.oku"));
    EXPECT_FALSE(CzytajPlikProjektuU(folder));  // a folder, not a file
}

// Noise of every layout's size is no project; noise that keeps a sound count, item indexes and
// result reads within its fields' capacities and without control characters.
TEST_F(ProjektUTest, GarbageOfEverySizeIsRefusedOrReadWithinTheLimits)
{
    std::mt19937 los(29);
    const auto bezZnakowSterujacych = [](const std::string& tekst) {
        return std::none_of(tekst.begin(), tekst.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    };
    for (std::size_t rozmiar : RozmiaryProjektuU) {
        for (int proba = 0; proba < 4; ++proba) {
            std::vector<std::uint8_t> bajty(rozmiar);
            for (auto& b : bajty) b = static_cast<std::uint8_t>(los());
            if (proba == 1) std::fill(bajty.begin(), bajty.end(), 0xFF);
            if (proba < 2) {
                EXPECT_FALSE(OdczytajProjektU(RecordBuffer(bajty))) << rozmiar;
                continue;
            }
            RecordBuffer r(bajty);
            r.putU8(0, static_cast<std::uint8_t>(los() % 14));
            r.putString(2120, 10, proba == 2 ? "0,331" : "");
            for (const PoleProjektuU& pole : PolaProjektuU(rozmiar))
                if (pole.typ == TypPolaU::Indeks)
                    r.putI32(pole.poczatek, static_cast<std::int32_t>(los() % (pole.pojemnosc + 1)) - 1);
            const std::optional<TProjektU> p = OdczytajProjektU(r);
            ASSERT_TRUE(p);
            EXPECT_LE(p->liczbaWarstw, 13);
            for (const auto& kolumna : p->kolumny)
                for (const std::string& k : kolumna) {
                    EXPECT_LE(Utf8ToCp1250(k).size(), 100u);
                    EXPECT_TRUE(bezZnakowSterujacych(k));
                }
            for (const auto& [nazwa, tekst] : p->teksty) {
                EXPECT_LE(Utf8ToCp1250(tekst).size(), 150u) << TekstNazwy(nazwa);
                EXPECT_TRUE(bezZnakowSterujacych(tekst)) << TekstNazwy(nazwa);
            }
        }
    }
}

TEST_F(ProjektUTest, TheCatalogueReadsItsOwnTwoLayouts)
{
    Rekord nowy = Wspolny(65628);
    nowy.bajt(63924, 1).tekst(63925, 50, "PALU").tekst(63976, 50, "Balkon").tekst(64178, 10, "B1");
    nowy.zapisz(folder / "B1.okt");
    Rekord stary = Wspolny(65600);  // any other size: the older layout from its start
    stary.bajt(63823, 1).tekst(63824, 50, "BASTERIN").tekst(63875, 50, "Balkon").tekst(64077, 10, "B2");
    stary.zapisz(folder / "B2.okt");
    Rekord(100).zapisz(folder / "B3.okt");

    const auto a = CzytajPrzegrodeTypowa(folder / "B1.okt");
    const auto b = CzytajPrzegrodeTypowa(folder / "B2.okt");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Tekst(EditKodPrzegrody), "B1");
    EXPECT_EQ(b->Tekst(EditKodPrzegrody), "B2");
    EXPECT_EQ(b->Tekst(ComboBoxDostawcaPrzegrody), "BASTERIN");
    EXPECT_TRUE(b->Znacznik(CheckBoxPrzegrodaTypowa));
    EXPECT_FALSE(CzytajPrzegrodeTypowa(folder / "B3.okt"));

    // Every size but the newest layout's reads the older layout from the file's start.
    stary.bajty.resize(65524);
    stary.zapisz(folder / "B2.okt");
    const auto dokladny = CzytajPrzegrodeTypowa(folder / "B2.okt");
    ASSERT_TRUE(dokladny);
    const std::pair<std::size_t, bool> przypadki[] = {
        {65525, true}, {2 * 65524, true}, {TProjektU::Rozmiar + 1, true}, {2 * TProjektU::Rozmiar, true},
        {65523, false},
    };
    for (const auto& [rozmiar, czyta] : przypadki) {
        SCOPED_TRACE(rozmiar);
        Rekord r = stary;
        r.bajty.resize(rozmiar, 0xFF);
        r.zapisz(folder / "B4.okt");
        const auto z = CzytajPrzegrodeTypowa(folder / "B4.okt");
        ASSERT_EQ(z.has_value(), czyta);
        if (czyta) {
            EXPECT_EQ(ZakodujProjektU(*z).bytes(), ZakodujProjektU(*dokladny).bytes());
        }
    }
}

} // namespace
