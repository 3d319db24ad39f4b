// Reading a project file before any window is touched: the layout chosen by size, regular files
// only, exactly the first 92500 bytes, and the stored rows checked.
#include "project/PlikProjektu.h"

#include "WzorzecRekordu.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

class PlikProjektuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-plik-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Plik(const std::string& nazwa, const std::vector<std::uint8_t>& bajty) const
    {
        const fs::path sciezka = folder / nazwa;
        std::ofstream(sciezka, std::ios::binary).write(reinterpret_cast<const char*>(bajty.data()),
                                                       static_cast<std::streamsize>(bajty.size()));
        return sciezka.string();
    }

    fs::path folder;
};

std::vector<std::uint8_t> Projekt() { return wzorzec::Rekord(wzorzec::OknaTestowe()); }

// The offsets of the stored current rows, found by the test's own model of the record.
std::vector<std::size_t> OffsetyWierszy()
{
    std::vector<std::size_t> offsety;
    for (const wzorzec::Pole& p : wzorzec::Pola())
        if (p.wlasciwosc == Wlasciwosc::WierszSiatki) offsety.push_back(p.offset);
    return offsety;
}

void ZapiszI32(std::vector<std::uint8_t>& bajty, std::size_t offset, std::int32_t v)
{
    for (int k = 0; k < 4; ++k) bajty[offset + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k));
}

TEST(UkladProjektu, OnlyTheFiveOlderSizesLeaveTheCurrentLayout)
{
    const std::pair<std::uintmax_t, UkladProjektu> starsze[] = {
        {26804, UkladProjektu::Wersja10},   {28772, UkladProjektu::Wersja12},   {49492, UkladProjektu::Uklad49492},
        {49580, UkladProjektu::Uklad49580}, {91772, UkladProjektu::Uklad91772},
    };
    for (const auto& [starszy, uklad] : starsze) {
        EXPECT_EQ(UkladDlaRozmiaru(starszy), uklad) << starszy;
        EXPECT_EQ(UkladDlaRozmiaru(starszy - 1), UkladProjektu::Biezacy) << starszy;
        EXPECT_EQ(UkladDlaRozmiaru(starszy + 1), UkladProjektu::Biezacy) << starszy;
    }
    for (std::uintmax_t rozmiar : {0u, 92499u, 92500u, 92600u}) EXPECT_EQ(UkladDlaRozmiaru(rozmiar), UkladProjektu::Biezacy);
    EXPECT_EQ(UkladDlaRozmiaru(std::nullopt), UkladProjektu::Biezacy);
}

TEST_F(PlikProjektuTest, ASavedProjectAndALongerFileReadTheirFirstRecord)
{
    const auto projekt = Projekt();
    EXPECT_EQ(CzytajRekordProjektu(Plik("a.okp", projekt)).bytes(), projekt);
    auto dluzszy = projekt;
    dluzszy.resize(92600, 0x5A);
    EXPECT_EQ(CzytajRekordProjektu(Plik("b.okp", dluzszy)).bytes(), projekt);
    // A name starting with a dot is an ordinary file.
    EXPECT_EQ(CzytajRekordProjektu(Plik(".ukryty", projekt)).bytes(), projekt);
    const std::string tylkoDoOdczytu = Plik("ro.okp", projekt);
    fs::permissions(tylkoDoOdczytu, fs::perms::owner_read);
    EXPECT_EQ(CzytajRekordProjektu(tylkoDoOdczytu).bytes(), projekt);
}

TEST_F(PlikProjektuTest, WhatIsNotARegularFileOfAWholeRecordIsRefused)
{
    const std::string pusty = Plik("0.okp", {});
    const std::string krotszy = Plik("92499.okp", std::vector<std::uint8_t>(92499));
    const fs::path katalog = folder / "katalog.okp";
    fs::create_directory(katalog);
    const fs::path fifo = folder / "fifo.okp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const test::Watchdog watchdog("a project read from a FIFO, a folder or a file of no record");
    for (const std::string& nazwa : {pusty, krotszy, katalog.string(), fifo.string(), (folder / "brak.okp").string()})
        EXPECT_THROW(CzytajRekordProjektu(nazwa), EPlikProjektu) << nazwa;
    EXPECT_FALSE(RozmiarPlikuProjektu(katalog.string()));
    EXPECT_FALSE(RozmiarPlikuProjektu(fifo.string()));
    EXPECT_EQ(RozmiarPlikuProjektu(krotszy), 92499u);
}

TEST_F(PlikProjektuTest, AFileThatCannotBeOpenedIsRefused)
{
    const std::string nazwa = Plik("a.okp", Projekt());
    const auto odmowa = [](const char*, int) {
        errno = EACCES;
        return -1;
    };
    EXPECT_THROW(detail::CzytajRekordProjektu(nazwa, odmowa), EPlikProjektu);
    // Opened for reading only.
    int flagi = -1;
    detail::CzytajRekordProjektu(nazwa, [&](const char* s, int f) {
        flagi = f;
        return ::open(s, f);
    });
    EXPECT_EQ(flagi & O_ACCMODE, O_RDONLY);
}

TEST_F(PlikProjektuTest, EveryStoredRowMustLieInItsTable)
{
    const auto offsety = OffsetyWierszy();
    ASSERT_EQ(offsety.size(), 51u);
    for (std::size_t offset : {offsety.front(), offsety[20], offsety.back()}) {
        for (std::int32_t wiersz : {14, -1, INT32_MIN, INT32_MAX}) {
            auto bajty = Projekt();
            ZapiszI32(bajty, offset, wiersz);
            EXPECT_THROW(WczytajWartosciProjektu(Plik("w.okp", bajty)), EPlikProjektu) << offset << " " << wiersz;
        }
        auto bajty = Projekt();
        ZapiszI32(bajty, offset, 13);
        EXPECT_NO_THROW(WczytajWartosciProjektu(Plik("w.okp", bajty)));
    }
}

// Damaged files by the thousand: reading, decoding and checking either give values or raise the
// project file's own error, nothing else.
TEST_F(PlikProjektuTest, DamagedFilesNeverBreakTheReader)
{
    std::mt19937 los(20261212);
    const auto projekt = Projekt();
    const auto offsety = OffsetyWierszy();
    int przyjete = 0;
    for (int proba = 0; proba < 2000; ++proba) {
        auto bajty = projekt;
        switch (proba % 5) {
        case 0:
            for (int k = 0; k < 50; ++k) bajty[los() % bajty.size()] ^= static_cast<std::uint8_t>(1u << (los() % 8));
            break;
        case 1:
            for (int k = 0; k < 50; ++k) bajty[los() % bajty.size()] = 255;
            break;
        case 2: {
            const std::int32_t skrajne[] = {INT32_MIN, INT32_MAX, -1, 0, 13, 14};
            ZapiszI32(bajty, offsety[los() % offsety.size()], skrajne[los() % 6]);
            break;
        }
        case 3: bajty.resize(los() % bajty.size()); break;
        case 4: bajty.resize(bajty.size() + 1 + los() % 500, static_cast<std::uint8_t>(los())); break;
        }
        try {
            const WartosciProjektu w = WczytajWartosciProjektu(Plik("m.okp", bajty));
            EXPECT_EQ(w.size(), PolaProjektu().size());
            ++przyjete;
        } catch (const EPlikProjektu&) {
        }
    }
    EXPECT_GT(przyjete, 0);
}

} // namespace
