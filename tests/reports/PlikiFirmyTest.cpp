// The company's file, the business card's file and where the card's lines stand.
#include "reports/pliki/PlikiFirmy.h"

#include "KatalogTestowy.h"
#include "platform/base/Errors.h"
#include "support/Mutacje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/stat.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

class PlikiFirmyTest : public ::testing::Test {
protected:
    void Zapisz(const std::string& nazwa, const std::string& bajty) const { katalog.zapisz(nazwa, bajty); }
    std::string Czytaj(const std::string& nazwa) const { return katalog.czytaj(nazwa); }

    const test::KatalogTestowy katalog{"firma"};
    const fs::path folder = katalog.folder;
};

TEST_F(PlikiFirmyTest, CompanyDataRoundTripsAsFiveCp1250LinesEndedByCrLf)
{
    const DaneFirmy dane{"Łódź", "ul. Żółkiewskiego 5", "42 111 22 33", "/logo/źdźbło.png", "Śnieżka Sp. z o.o."};
    ZapiszPlikFirmy(folder / "danefirmy.dta", dane);
    EXPECT_EQ(Czytaj("danefirmy.dta"), "\xA3\xF3" "d\x9F\r\nul. \xAF\xF3\xB3kiewskiego 5\r\n42 111 22 33\r\n"
                                      "/logo/\x9F" "d\x9F" "b\xB3o.png\r\n\x8Cnie\xBFka Sp. z o.o.\r\n");
    const DaneFirmy wczytane = WczytajPlikFirmy(folder / "danefirmy.dta");
    EXPECT_EQ(wczytane.miejscowosc, dane.miejscowosc);
    EXPECT_EQ(wczytane.ulica, dane.ulica);
    EXPECT_EQ(wczytane.telefon, dane.telefon);
    EXPECT_EQ(wczytane.logo, dane.logo);
    EXPECT_EQ(wczytane.nazwa, dane.nazwa);
}

TEST_F(PlikiFirmyTest, CompanyDataReadsLfEndsAndMissingLinesAsEmpty)
{
    Zapisz("danefirmy.dta", "Krak\xF3w\nRynek 1\r\n");
    const DaneFirmy dane = WczytajPlikFirmy(folder / "danefirmy.dta");
    EXPECT_EQ(dane.miejscowosc, "Kraków");
    EXPECT_EQ(dane.ulica, "Rynek 1");
    EXPECT_EQ(dane.telefon, "");
    EXPECT_EQ(dane.logo, "");
    EXPECT_EQ(dane.nazwa, "");
}

TEST_F(PlikiFirmyTest, NoCompanyFileOrALinkToNothingGivesEmptyData)
{
    EXPECT_EQ(WczytajPlikFirmy(folder / "danefirmy.dta").nazwa, "");
    fs::create_symlink(folder / "nie ma", folder / "danefirmy.dta");
    EXPECT_EQ(WczytajPlikFirmy(folder / "danefirmy.dta").miejscowosc, "");
}

// Whatever else stands in the file's place is a file that cannot be read, at once: never empty
// data that the end of the program would write over it.
TEST_F(PlikiFirmyTest, SomethingThatIsNoSmallRegularFileCannotBeRead)
{
    const fs::path plik = folder / "danefirmy.dta";
    const std::function<void()> przypadki[] = {
        [&] { fs::create_directory(plik); },
        [&] { ASSERT_EQ(::mkfifo(plik.c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/zero", plik); },
        [&] { fs::create_symlink(plik, plik); },
        [&] { Zapisz("danefirmy.dta", std::string(2 << 20, 'x')); },
    };
    for (const auto& przygotuj : przypadki) {
        fs::remove_all(plik);
        przygotuj();
        SCOPED_TRACE(fs::symlink_status(plik).type() == fs::file_type::symlink ? "link" : "file");
        EXPECT_THROW(WczytajPlikFirmy(plik), EInOutError);
        EXPECT_FALSE(WczytajPlikParametrowLoga(plik));
    }
}

TEST_F(PlikiFirmyTest, CardParametersAreRefusedWholeOnAnyFault)
{
    struct Przypadek {
        const char* tresc;
        std::optional<ParametryLoga> wynik;
    };
    const Przypadek przypadki[] = {
        {"410\r\n860\r\n1,1\r\n", ParametryLoga{410, 860, 1.1}},
        {"-20\n0\n0,5\n", ParametryLoga{-20, 0, 0.5}},
        {"410\r\n860\r\nduża\r\n", std::nullopt},
        {"410\r\n860\r\n", std::nullopt},
        {"410,5\r\n860\r\n1\r\n", std::nullopt},
        {"", std::nullopt},
        {"100000\r\n-100000\r\n100\r\n", ParametryLoga{100000, -100000, 100}},
        {"100001\r\n860\r\n1\r\n", std::nullopt},
        {"410\r\n-2147483648\r\n1\r\n", std::nullopt},
        {"410\r\n860\r\n1E308\r\n", std::nullopt},
        {"410\r\n860\r\n0\r\n", std::nullopt},
        {"410\r\n860\r\n-0,5\r\n", std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        Zapisz("paramloga.dta", p.tresc);
        EXPECT_EQ(WczytajPlikParametrowLoga(folder / "paramloga.dta"), p.wynik) << p.tresc;
    }
    fs::remove(folder / "paramloga.dta");
    EXPECT_EQ(WczytajPlikParametrowLoga(folder / "paramloga.dta"), ParametryLoga{});
}

// Seeded mutations of sound files (bytes changed, the files cut or lengthened): the company file
// reads as five fields without a control character, the card file as a card on its page or as
// nothing. Run it under the sanitizer build too.
TEST_F(PlikiFirmyTest, MutatedFilesReadAsFieldsTheWindowCanHoldOrNotAtAll)
{
    const std::string firma = "\xA3\xF3" "d\x9F\r\nPiotrkowska 1\r\n42 100\r\n/logo/firma.png\r\nZorza Sp. z o.o.\r\n";
    const std::string karta = "410\r\n-860\r\n1,25\r\n";
    std::mt19937 losowe(2026);
    for (int proba = 0; proba < 300; ++proba) {
        SCOPED_TRACE(proba);
        const auto uszkodzony = [&](const std::string& zdrowy) {
            const std::vector<std::uint8_t> bajty = test::Uszkodzony({zdrowy.begin(), zdrowy.end()}, losowe);
            return std::string(bajty.begin(), bajty.end());
        };
        Zapisz("danefirmy.dta", uszkodzony(firma));
        const DaneFirmy dane = WczytajPlikFirmy(folder / "danefirmy.dta");
        for (const std::string* pole : {&dane.miejscowosc, &dane.ulica, &dane.telefon, &dane.logo, &dane.nazwa})
            EXPECT_TRUE(std::none_of(pole->begin(), pole->end(), [](char c) { return c >= 0 && c < 0x20; })) << *pole;

        Zapisz("paramloga.dta", uszkodzony(karta));
        if (const auto p = WczytajPlikParametrowLoga(folder / "paramloga.dta")) {
            EXPECT_LE(std::abs(p->x), 100000);
            EXPECT_LE(std::abs(p->y), 100000);
            EXPECT_GT(p->skala, 0);
            EXPECT_LE(p->skala, 100);
        }
    }
}

TEST_F(PlikiFirmyTest, CardParametersAreWrittenWithTheScaleInItsGeneralForm)
{
    ZapiszPlikParametrowLoga(folder / "paramloga.dta", {});
    EXPECT_EQ(Czytaj("paramloga.dta"), "400\r\n850\r\n1\r\n");
    ZapiszPlikParametrowLoga(folder / "paramloga.dta", {-10, 860, 1.0 + 0.1});
    EXPECT_EQ(Czytaj("paramloga.dta"), "-10\r\n860\r\n1,1\r\n");
}

// The windows store their files at every end: one that holds the very bytes is left untouched (the
// same inode and time), any other difference replaces it whole.
TEST_F(PlikiFirmyTest, AFileThatHoldsTheSameBytesIsNotReplaced)
{
    const std::string tresc = "400\r\n850\r\n1\r\n";
    const struct {
        const char* opis;
        std::string naDysku;
        bool zastapiony;
    } przypadki[] = {
        {"the same bytes", tresc, false},
        {"LF line ends", "400\n850\n1\n", true},
        {"a part of them", "400\r\n850\r\n", true},
        {"more after them", tresc + "2\r\n", true},
        {"other values", "401\r\n850\r\n1\r\n", true},
    };
    const fs::path plik = folder / "paramloga.dta";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        fs::remove(plik);
        Zapisz("paramloga.dta", p.naDysku);
        struct stat przed {};
        ASSERT_EQ(::stat(plik.c_str(), &przed), 0);
        ZapiszPlikParametrowLoga(plik, {});
        struct stat po {};
        ASSERT_EQ(::stat(plik.c_str(), &po), 0);
        EXPECT_EQ(Czytaj("paramloga.dta"), tresc);
        EXPECT_EQ(po.st_ino != przed.st_ino, p.zastapiony);
    }
}

TEST_F(PlikiFirmyTest, CompanyFileThatCannotBeReplacedRaisesAndStays)
{
    // A folder in the file's place cannot be renamed over.
    fs::create_directories(folder / "danefirmy.dta");
    Zapisz("danefirmy.dta/w srodku", "dawne");
    EXPECT_ANY_THROW(ZapiszPlikFirmy(folder / "danefirmy.dta", {"a", "b", "c", "", "d"}));
    EXPECT_EQ(Czytaj("danefirmy.dta/w srodku"), "dawne");
}

TEST(UkladWizytowki, LinesStandUnderTheScaledLogoEachOnlyAfterThePreviousOne)
{
    const ParametryLoga p{400, 850, 1.0};
    struct Przypadek {
        const char* opis;
        ParametryLoga parametry;
        DaneFirmy dane;
        int w, h;
        bool logo;
        std::vector<double> y;
    };
    const Przypadek przypadki[] = {
        {"no logo", p, {"Łódź", "Długa 1", "123", "", "Firma"}, 0, 0, false, {868, 886, 904, 922}},
        {"logo at half", {400, 850, 0.5}, {"Łódź", "", "123", "/l.bmp", "Firma"}, 200, 100, true, {918, 936}},
        {"path but no picture", p, {"Łódź", "", "", "/l.bmp", "Firma"}, 0, 0, false, {868, 886}},
        {"empty name", p, {"Łódź", "Długa 1", "123", "/l.bmp", "  "}, 200, 100, true, {}},
        {"empty town", p, {"", "Długa 1", "123", "", "Firma"}, 0, 0, false, {868}},
    };
    for (const Przypadek& k : przypadki) {
        const UkladWizytowki u = UlozWizytowke(k.parametry, k.dane, k.w, k.h);
        EXPECT_EQ(u.logo, k.logo) << k.opis;
        ASSERT_EQ(u.wiersze.size(), k.y.size()) << k.opis;
        for (std::size_t i = 0; i < k.y.size(); ++i) EXPECT_DOUBLE_EQ(u.wiersze[i].y, k.y[i]) << k.opis << i;
    }
    const UkladWizytowki polowa = UlozWizytowke({400, 850, 0.5}, {"", "", "", "/l.bmp", " Firma "}, 200, 100);
    EXPECT_DOUBLE_EQ(polowa.x2, 500);
    EXPECT_DOUBLE_EQ(polowa.y2, 900);
    EXPECT_EQ(polowa.wiersze.at(0).tekst, " Firma "); // printed as typed
}

} // namespace
