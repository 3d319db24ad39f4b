// The older layouts decoded into the current record's fields: what each holds comes through with
// the value of its current offset, what it lacks is marked absent, bytes no reader reads change
// nothing, the versions 1 translate their fuel, and reading a file checks the rows it holds.
#include "project/UkladyProjektu.h"

#include "RekordTestowy.h"
#include "StarszeUklady.h"
#include "WzorzecRekordu.h"
#include "project/KolejnoscOdczytu.h"
#include "project/PlikProjektu.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

const std::map<std::string, UkladProjektu> Uklady = {
    {"91772", UkladProjektu::Uklad91772}, {"49492", UkladProjektu::Uklad49492}, {"49580", UkladProjektu::Uklad49580},
    {"1.0", UkladProjektu::Wersja10},     {"1.2", UkladProjektu::Wersja12},
};

constexpr std::size_t Paliwo = 10460;

bool StronaForm5(std::size_t offset) { return offset >= 91366 && offset <= 91421; }

std::vector<std::uint8_t> Otagowany() { return wzorzec::Rekord(wzorzec::OknaTestowe()); }

ProjektOdczytany Odkoduj(const wzorzec::StaryUklad& u, const std::vector<std::uint8_t>& plik)
{
    return OdkodujUklad(Uklady.at(u.nazwa), RecordBuffer(plik));
}

TEST(UkladyProjektu, EachLayoutBringsWhatItHoldsAndMarksTheRestAbsent)
{
    const auto rekord = Otagowany();
    const WartosciProjektu biezace = OdkodujProjekt(RecordBuffer(rekord));
    for (const wzorzec::StaryUklad& u : wzorzec::StareUklady()) {
        SCOPED_TRACE(u.nazwa);
        const ProjektOdczytany p = Odkoduj(u, wzorzec::DoUkladu(u, rekord));
        EXPECT_EQ(p.uklad, Uklady.at(u.nazwa));
        ASSERT_EQ(p.obecne.size(), PolaProjektu().size());
        int obecnych = 0;
        for (const wzorzec::Pole& pole : wzorzec::Pola()) {
            if (StronaForm5(pole.offset) || (u.wersja1 && pole.offset == Paliwo)) continue;
            const std::size_t i = IndeksPola(pole.offset);
            const bool czyta = wzorzec::Czyta(u, pole);
            EXPECT_EQ(p.obecne[i], czyta) << pole.offset << " " << pole.kontrolka;
            if (czyta && p.obecne[i]) {
                ++obecnych;
                EXPECT_EQ(p.wartosci[i], biezace[i]) << pole.offset << " " << pole.kontrolka;
            }
        }
        EXPECT_GT(obecnych, 500);
    }
}

TEST(UkladyProjektu, BytesNoReaderReadsChangeNothing)
{
    const auto rekord = Otagowany();
    for (const wzorzec::StaryUklad& u : wzorzec::StareUklady()) {
        const ProjektOdczytany ee = Odkoduj(u, wzorzec::DoUkladu(u, rekord, 0xEE));
        const ProjektOdczytany zera = Odkoduj(u, wzorzec::DoUkladu(u, rekord, 0));
        EXPECT_EQ(ee.obecne, zera.obecne) << u.nazwa;
        // The optimisation input window's page bytes are held by 91772 bytes but read by no one.
        for (std::size_t i = 0; i < PolaProjektu().size(); ++i) {
            if (StronaForm5(PolaProjektu()[i].offset)) continue;
            EXPECT_EQ(ee.wartosci[i], zera.wartosci[i]) << u.nazwa << " " << PolaProjektu()[i].offset;
        }
    }
}

TEST(UkladyProjektu, TheVersions1FuelBecomesTheFuelListsItem)
{
    const std::pair<std::uint8_t, std::int32_t> przypadki[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {4, -2}, {255, -2}};
    const std::size_t i = IndeksPola(Paliwo);
    for (const char* nazwa : {"1.0", "1.2"}) {
        const auto& u = wzorzec::StaryUkladNazwany(nazwa);
        for (const auto& [bajt, pozycja] : przypadki) {
            const ProjektOdczytany p = Odkoduj(u, wzorzec::DoUkladu(u, Otagowany(), 0xEE, bajt));
            EXPECT_EQ(p.obecne[i], pozycja != -2) << nazwa << " " << int(bajt);
            if (pozycja != -2) {
                EXPECT_EQ(std::get<std::int32_t>(p.wartosci[i]), pozycja) << nazwa << " " << int(bajt);
            }
        }
    }
    // The later layouts store the item itself.
    const auto& u = wzorzec::StaryUkladNazwany("91772");
    auto rekord = Otagowany();
    rekord[Paliwo] = 4;
    EXPECT_EQ(std::get<std::int32_t>(Odkoduj(u, wzorzec::DoUkladu(u, rekord)).wartosci[i]), 4);
}

TEST(UkladyProjektu, ALengthByteAboveItsFieldReadsTheFieldOnly)
{
    // Edit48 is the last text of the version 1.0 file, one byte before its end.
    const auto& u = wzorzec::StaryUkladNazwany("1.0");
    auto plik = wzorzec::DoUkladu(u, Otagowany(), 'x');
    const std::string zapisany = std::get<std::string>(Odkoduj(u, plik).wartosci[IndeksPola(89001)]);
    plik[26796] = 255;
    const ProjektOdczytany p = Odkoduj(u, plik);
    // The field's 6 bytes, ended by the NUL after the stored text: nothing beyond the record.
    EXPECT_EQ(std::get<std::string>(p.wartosci[IndeksPola(89001)]), zapisany.substr(0, 6));
    plik[26797 + 5] = 'y';
    EXPECT_EQ(std::get<std::string>(Odkoduj(u, plik).wartosci[IndeksPola(89001)]).size(), 6u);
}

class CzytanieStarszych : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-starsze-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Plik(const std::vector<std::uint8_t>& bajty) const { return wzorzec::ZapiszPlik(folder / "p.okp", bajty); }
    fs::path folder;
};

// A stored row the layout holds must fit its table; the versions 1 never read their result blocks.
TEST_F(CzytanieStarszych, TheRowsALayoutHoldsAreChecked)
{
    const std::size_t wiersz = 11632 + 1140 - 4; // wall 1's chosen row
    for (const wzorzec::StaryUklad& u : wzorzec::StareUklady()) {
        auto plik = wzorzec::DoUkladu(u, Otagowany());
        const std::size_t stary = u.wersja1 ? 7076 + 1140 - 4 : wzorzec::StaryOffset(u, wiersz);
        plik[stary] = 14;
        const std::string nazwa = Plik(plik);
        const UkladProjektu uklad = UkladDlaRozmiaru(RozmiarPlikuProjektu(nazwa));
        ASSERT_EQ(uklad, Uklady.at(u.nazwa));
        if (u.wersja1) {
            EXPECT_NO_THROW(WczytajProjektZPliku(nazwa, uklad)) << u.nazwa;
        } else {
            EXPECT_THROW(WczytajProjektZPliku(nazwa, uklad), EWierszPozaTabela) << u.nazwa;
        }
    }
}

// The current layout's failures are the damaged-file kind; an older layout's read fails as I/O.
TEST_F(CzytanieStarszych, AnOlderFileThatCannotBeReadIsAnInputOutputError)
{
    const std::string brak = (folder / "brak.okp").string();
    EXPECT_THROW(WczytajProjektZPliku(brak, UkladProjektu::Biezacy), EPlikProjektu);
    for (const auto& [nazwa, uklad] : Uklady) {
        try {
            WczytajProjektZPliku(brak, uklad);
            ADD_FAILURE() << nazwa;
        } catch (const EPlikProjektu&) {
            ADD_FAILURE() << nazwa << ": the damaged-file kind";
        } catch (const EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find(brak), std::string::npos) << e.what();
        }
    }
}

// The versions 1 write what their files hold exactly once, in their own order.
TEST(KolejnoscWersji1, EveryHeldFieldIsWrittenOnceInTheVersionsOrder)
{
    for (const char* nazwa : {"1.0", "1.2"}) {
        SCOPED_TRACE(nazwa);
        const auto& u = wzorzec::StaryUkladNazwany(nazwa);
        const auto& kroki = KolejnoscOdczytu(Uklady.at(nazwa));
        std::vector<std::size_t> offsety;
        for (const KrokOdczytu& k : kroki) {
            // The tab tests only look at a field the next step writes.
            const bool test = k.akcja == AkcjaOdczytu::ZakladkaE || k.akcja == AkcjaOdczytu::ZakladkaQ ||
                              k.akcja == AkcjaOdczytu::ZakladkaOceny;
            if (k.jestAkcja && k.pole != BezPola && !test) offsety.push_back(PolaProjektu()[k.pole].offset);
            for (std::size_t i = k.pierwsze; i < k.koniec; ++i) offsety.push_back(PolaProjektu()[i].offset);
        }
        std::map<std::size_t, int> zapisy;
        for (std::size_t o : offsety) ++zapisy[o];
        for (const wzorzec::Pole& p : wzorzec::Pola())
            if (wzorzec::Czyta(u, p)) {
                EXPECT_EQ(zapisy[p.offset], 1) << p.offset << " " << p.kontrolka;
            }
        // Nothing of the result blocks or the page bytes is in the order.
        for (const auto& [offset, n] : zapisy) {
            EXPECT_FALSE(offset >= 11632 && offset <= 68491) << offset;
            EXPECT_FALSE(offset >= 91310 && offset <= 91421) << offset;
        }
        const auto miejsce = [&](std::size_t o) { return std::find(offsety.begin(), offsety.end(), o) - offsety.begin(); };
        EXPECT_TRUE(kroki.front().jestAkcja && kroki.front().akcja == AkcjaOdczytu::Orientacje);
        EXPECT_LT(miejsce(10566), miejsce(Paliwo)); // the fuel after the district-heating price ...
        EXPECT_LT(miejsce(Paliwo), miejsce(10587)); // ... and before the calorific value
        EXPECT_LT(miejsce(10845), miejsce(9277));   // Edit107 after the variable-cost checks
        EXPECT_LT(miejsce(68570 + 7 * 248), miejsce(71794)); // the window block after wall 8 ...
        EXPECT_LT(miejsce(71794), miejsce(68570 + 8 * 248)); // ... and before roof 1
        EXPECT_EQ(kroki[kroki.size() - 2].akcja, AkcjaOdczytu::PodpisyScian);
        EXPECT_EQ(kroki.back().akcja, AkcjaOdczytu::PodpisyOkien);
    }
    const auto& kroki12 = KolejnoscOdczytu(UkladProjektu::Wersja12);
    const auto pierwszy = [&](std::size_t offset) {
        for (std::size_t n = 0; n < kroki12.size(); ++n)
            if (!kroki12[n].jestAkcja && kroki12[n].pierwsze == IndeksPola(offset)) return n;
        return kroki12.size();
    };
    EXPECT_LT(pierwszy(89620), pierwszy(89008)); // Label2 before the ventilation inputs
}

} // namespace
