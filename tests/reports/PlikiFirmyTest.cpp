// The company's file, the business card's file and where the card's lines stand.
#include "reports/pliki/PlikiFirmy.h"

#include "KatalogTestowy.h"
#include "platform/base/Errors.h"
#include "support/Mutacje.h"
#include "support/Watchdog.h"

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
    ZapiszPlikFirmy(folder / "danefirmy.dta", WczytajPlikFirmy(folder / "danefirmy.dta"), dane);
    EXPECT_EQ(Czytaj("danefirmy.dta"), "\xA3\xF3" "d\x9F\r\nul. \xAF\xF3\xB3kiewskiego 5\r\n42 111 22 33\r\n"
                                      "/logo/\x9F" "d\x9F" "b\xB3o.png\r\n\x8Cnie\xBFka Sp. z o.o.\r\n");
    const DaneFirmy wczytane = WczytajPlikFirmy(folder / "danefirmy.dta").dane;
    EXPECT_EQ(wczytane.miejscowosc, dane.miejscowosc);
    EXPECT_EQ(wczytane.ulica, dane.ulica);
    EXPECT_EQ(wczytane.telefon, dane.telefon);
    EXPECT_EQ(wczytane.logo, dane.logo);
    EXPECT_EQ(wczytane.nazwa, dane.nazwa);
}

TEST_F(PlikiFirmyTest, CompanyDataReadsLfEndsAndMissingLinesAsEmpty)
{
    Zapisz("danefirmy.dta", "Krak\xF3w\nRynek 1\r\n");
    const DaneFirmy dane = WczytajPlikFirmy(folder / "danefirmy.dta").dane;
    EXPECT_EQ(dane.miejscowosc, "Kraków");
    EXPECT_EQ(dane.ulica, "Rynek 1");
    EXPECT_EQ(dane.telefon, "");
    EXPECT_EQ(dane.logo, "");
    EXPECT_EQ(dane.nazwa, "");
}

TEST_F(PlikiFirmyTest, NoCompanyFileOrALinkToNothingGivesEmptyData)
{
    EXPECT_EQ(WczytajPlikFirmy(folder / "danefirmy.dta").dane, DaneFirmy{});
    fs::create_symlink(folder / "nie ma", folder / "danefirmy.dta");
    EXPECT_EQ(WczytajPlikFirmy(folder / "danefirmy.dta").dane, DaneFirmy{});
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
        const test::Watchdog watchdog("the company files read from what is no small regular file");
        EXPECT_THROW(WczytajPlikFirmy(plik), EInOutError);
        EXPECT_FALSE(WczytajPlikParametrowLoga(plik).parametry);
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
        EXPECT_EQ(WczytajPlikParametrowLoga(folder / "paramloga.dta").parametry, p.wynik) << p.tresc;
    }
    fs::remove(folder / "paramloga.dta");
    EXPECT_EQ(WczytajPlikParametrowLoga(folder / "paramloga.dta").parametry, ParametryLoga{});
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
        const DaneFirmy dane = WczytajPlikFirmy(folder / "danefirmy.dta").dane;
        for (const std::string* pole : {&dane.miejscowosc, &dane.ulica, &dane.telefon, &dane.logo, &dane.nazwa})
            EXPECT_TRUE(std::none_of(pole->begin(), pole->end(), [](char c) { return c >= 0 && c < 0x20; })) << *pole;

        Zapisz("paramloga.dta", uszkodzony(karta));
        if (const auto p = WczytajPlikParametrowLoga(folder / "paramloga.dta").parametry) {
            EXPECT_LE(std::abs(p->x), 100000);
            EXPECT_LE(std::abs(p->y), 100000);
            EXPECT_GT(p->skala, 0);
            EXPECT_LE(p->skala, 100);
        }
    }
}

TEST_F(PlikiFirmyTest, CardParametersAreWrittenWithTheScaleInItsGeneralForm)
{
    const fs::path plik = folder / "paramloga.dta";
    ZapiszPlikParametrowLoga(plik, WczytajPlikParametrowLoga(plik), {});
    EXPECT_EQ(Czytaj("paramloga.dta"), "400\r\n850\r\n1\r\n");
    ZapiszPlikParametrowLoga(plik, WczytajPlikParametrowLoga(plik), {-10, 860, 1.0 + 0.1});
    EXPECT_EQ(Czytaj("paramloga.dta"), "-10\r\n860\r\n1,1\r\n");
}

// What the end writes is what was read with the changed values in their own lines: every other
// byte stays (line ends, a NUL and what follows it, "1,0" for 1, lines the program does not know),
// and a file nothing was changed in is not replaced at all (the same inode).
TEST_F(PlikiFirmyTest, OnlyTheChangedValuesAreWrittenEveryOtherByteStays)
{
    const std::string firma = "\xA3\xF3" "d\x9F\nRynek 1\r\n42 100\r\n\r\nZorza" + std::string(1, '\0') + "Sp. z o.o.\r\nlinia 6\r\nlinia 7";
    const std::string karta = "400\n850\n1,0\ndalej\n";
    const struct {
        const char* opis;
        DaneFirmy dane;
        ParametryLoga karta;
        std::string firmaPo, kartaPo;
    } przypadki[] = {
        {"nothing changed", {"Łódź", "Rynek 1", "42 100", "", "Zorza"}, {400, 850, 1.0}, firma, karta},
        {"the street and the card's x", {"Łódź", "Długa 2", "42 100", "", "Zorza"}, {410, 850, 1.0},
         "\xA3\xF3" "d\x9F\nD\xB3uga 2\r\n42 100\r\n\r\nZorza" + std::string(1, '\0') + "Sp. z o.o.\r\nlinia 6\r\nlinia 7",
         "410\n850\n1,0\ndalej\n"},
        {"the name and the scale", {"Łódź", "Rynek 1", "42 100", "", "Zorza SA"}, {400, 850, 1.1},
         "\xA3\xF3" "d\x9F\nRynek 1\r\n42 100\r\n\r\nZorza SA\r\nlinia 6\r\nlinia 7", "400\n850\n1,1\ndalej\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Zapisz("danefirmy.dta", firma);
        Zapisz("paramloga.dta", karta);
        struct stat przed {};
        ASSERT_EQ(::stat((folder / "danefirmy.dta").c_str(), &przed), 0);
        const PlikFirmy wczytanaFirma = WczytajPlikFirmy(folder / "danefirmy.dta");
        EXPECT_EQ(wczytanaFirma.dane.nazwa, "Zorza");
        const PlikParametrowLoga wczytanaKarta = WczytajPlikParametrowLoga(folder / "paramloga.dta");
        EXPECT_EQ(wczytanaKarta.parametry, (ParametryLoga{400, 850, 1.0}));

        ZapiszPlikFirmy(folder / "danefirmy.dta", wczytanaFirma, p.dane);
        ZapiszPlikParametrowLoga(folder / "paramloga.dta", wczytanaKarta, p.karta);
        EXPECT_EQ(Czytaj("danefirmy.dta"), p.firmaPo);
        EXPECT_EQ(Czytaj("paramloga.dta"), p.kartaPo);
        struct stat po {};
        ASSERT_EQ(::stat((folder / "danefirmy.dta").c_str(), &po), 0);
        EXPECT_EQ(po.st_ino != przed.st_ino, p.firmaPo != firma);
    }
}

// A file of fewer lines gets the changed one at its place; one that could not be read as a card
// is written whole only once the card moved from the defaults it took.
TEST_F(PlikiFirmyTest, ShortAndUnreadableFilesGetWhatChanged)
{
    Zapisz("danefirmy.dta", "Gda\xF1sk");
    ZapiszPlikFirmy(folder / "danefirmy.dta", WczytajPlikFirmy(folder / "danefirmy.dta"), {"Gdańsk", "", "", "", "Zorza"});
    EXPECT_EQ(Czytaj("danefirmy.dta"), "Gda\xF1sk\r\n\r\n\r\n\r\nZorza\r\n");

    const fs::path karta = folder / "paramloga.dta";
    Zapisz("paramloga.dta", "410\r\n860\r\nduża\r\nreszta\r\n");
    const PlikParametrowLoga nieczytelny = WczytajPlikParametrowLoga(karta);
    ASSERT_FALSE(nieczytelny.parametry);
    ZapiszPlikParametrowLoga(karta, nieczytelny, {});
    EXPECT_EQ(Czytaj("paramloga.dta"), "410\r\n860\r\nduża\r\nreszta\r\n");
    ZapiszPlikParametrowLoga(karta, nieczytelny, {400, 860, 1.0});
    EXPECT_EQ(Czytaj("paramloga.dta"), "400\r\n860\r\n1\r\nreszta\r\n");
}

// More than the reader takes, after the lines the program knows: those lines are read, and a save
// writes what changed in them with everything after them as the file holds it; a file changed
// since it was read is not written, nor one whose known lines lie past the bound.
TEST_F(PlikiFirmyTest, ALongFileKeepsEveryLinePastTheOnesTheProgramKnows)
{
    std::string notatki;
    for (int k = 0; notatki.size() < (5u << 19); ++k) notatki += "notatka " + std::to_string(k) + "\n";
    notatki += "bez ko\xF1" "ca";
    const std::string firma = "Gda\xF1sk\r\nD\xB3uga 1\r\n58\r\n\r\nZorza\r\n" + notatki;
    const std::string karta = "410\n860\n1,5\n" + notatki;
    Zapisz("danefirmy.dta", firma);
    Zapisz("paramloga.dta", karta);
    const fs::path plikFirmy = folder / "danefirmy.dta", plikKarty = folder / "paramloga.dta";

    const PlikFirmy wczytanaFirma = WczytajPlikFirmy(plikFirmy);
    EXPECT_EQ(wczytanaFirma.dane, (DaneFirmy{"Gdańsk", "Długa 1", "58", "", "Zorza"}));
    const PlikParametrowLoga wczytanaKarta = WczytajPlikParametrowLoga(plikKarty);
    EXPECT_EQ(wczytanaKarta.parametry, (ParametryLoga{410, 860, 1.5}));
    struct stat przed {};
    ASSERT_EQ(::stat(plikFirmy.c_str(), &przed), 0);
    ZapiszPlikFirmy(plikFirmy, wczytanaFirma, wczytanaFirma.dane);
    struct stat po {};
    ASSERT_EQ(::stat(plikFirmy.c_str(), &po), 0);
    EXPECT_EQ(po.st_ino, przed.st_ino); // nothing changed: not replaced

    ZapiszPlikFirmy(plikFirmy, wczytanaFirma, {"Gdańsk", "Długa 1", "42 100", "", "Zorza"});
    EXPECT_EQ(Czytaj("danefirmy.dta"), "Gda\xF1sk\r\nD\xB3uga 1\r\n42 100\r\n\r\nZorza\r\n" + notatki);
    ZapiszPlikParametrowLoga(plikKarty, wczytanaKarta, {400, 860, 1.5});
    EXPECT_EQ(Czytaj("paramloga.dta"), "400\n860\n1,5\n" + notatki);

    // Another program made the file shorter since it was read: its end is no longer the one read.
    Zapisz("danefirmy.dta", firma);
    const PlikFirmy przedZmiana = WczytajPlikFirmy(plikFirmy);
    Zapisz("danefirmy.dta", firma.substr(0, firma.size() - 100));
    try {
        ZapiszPlikFirmy(plikFirmy, przedZmiana, {"Gdańsk", "", "", "", "Zorza"});
        ADD_FAILURE();
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("Dane nie zostały zapisane."), std::string::npos) << e.what();
    }
    EXPECT_EQ(Czytaj("danefirmy.dta"), firma.substr(0, firma.size() - 100));

    // The five lines must lie within the bound.
    Zapisz("danefirmy.dta", "Gda\xF1sk\r\n" + std::string(2 << 20, 'x') + "\r\n58\r\n\r\nZorza\r\n");
    EXPECT_THROW(WczytajPlikFirmy(plikFirmy), EInOutError);
}

// Another program rewrote the long file at the same size after it was read, its lines moved: the
// save splices nothing at the seam, leaves the file as that program wrote it and says why.
TEST_F(PlikiFirmyTest, ALongFileRewrittenAtTheSameSizeIsNotSpliced)
{
    std::string notatki;
    for (int k = 0; notatki.size() < (5u << 19); ++k) notatki += "notatka " + std::to_string(k) + "\n";
    const std::string firma = "Gda\xF1sk\r\nD\xB3uga 1\r\n58\r\n\r\nZorza\r\n" + notatki;
    const std::string karta = "410\n860\n1,5\n" + notatki;
    const fs::path plikFirmy = folder / "danefirmy.dta", plikKarty = folder / "paramloga.dta";
    const struct {
        fs::path plik;
        std::string bylo;
        // Reads the file, lets `przepisz` run, then saves a change.
        std::function<void(const std::function<void()>& przepisz)> zmien;
    } przypadki[] = {
        {plikFirmy, firma,
         [&](const std::function<void()>& przepisz) {
             const PlikFirmy wczytany = WczytajPlikFirmy(plikFirmy);
             przepisz();
             ZapiszPlikFirmy(plikFirmy, wczytany, {"Gdańsk", "Długa 1", "42 100", "", "Zorza"});
         }},
        {plikKarty, karta,
         [&](const std::function<void()>& przepisz) {
             const PlikParametrowLoga wczytany = WczytajPlikParametrowLoga(plikKarty);
             przepisz();
             ZapiszPlikParametrowLoga(plikKarty, wczytany, {400, 860, 1.5});
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik.filename().string());
        const std::string nazwa = p.plik.filename().string();
        Zapisz(nazwa, p.bylo);
        // Its first line gone, as many bytes added at its end: every line after it moved up.
        const std::string przepisany = p.bylo.substr(p.bylo.find('\n') + 1) + std::string(p.bylo.find('\n') + 1, 'x');
        ASSERT_EQ(przepisany.size(), p.bylo.size());
        try {
            p.zmien([&] { Zapisz(nazwa, przepisany); });
            ADD_FAILURE() << "saved";
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), "Nie można zapisać pliku \"" + p.plik.string()
                                                 + "\": zmienił się od uruchomienia programu. Dane nie zostały zapisane.");
        }
        EXPECT_TRUE(Czytaj(nazwa) == przepisany); // not printed: a megabyte and more
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
                  p.plik == plikFirmy ? 1 : 2);
    }
}

// A card file that could not be read at all is never written, however the card moved: it may hold
// anything. The save says the data were not saved.
TEST_F(PlikiFirmyTest, ACardFileThatCouldNotBeReadIsNeverWritten)
{
    const fs::path plik = folder / "paramloga.dta";
    const std::function<void()> przypadki[] = {
        [&] { Zapisz("paramloga.dta", std::string(2 << 20, '4')); },
        [&] { ASSERT_EQ(::mkfifo(plik.c_str(), 0600), 0); },
        [&] { fs::create_directory(plik); },
    };
    for (const auto& przygotuj : przypadki) {
        fs::remove_all(plik);
        przygotuj();
        const test::Watchdog watchdog("the card file read and saved where it could not be read");
        const PlikParametrowLoga nieczytelny = WczytajPlikParametrowLoga(plik);
        ASSERT_FALSE(nieczytelny.parametry);
        const fs::file_type rodzaj = fs::symlink_status(plik).type();
        const auto rozmiar = rodzaj == fs::file_type::regular ? fs::file_size(plik) : 0;
        ZapiszPlikParametrowLoga(plik, nieczytelny, {}); // the defaults it took: nothing to say
        try {
            ZapiszPlikParametrowLoga(plik, nieczytelny, {410, 850, 1.0});
            ADD_FAILURE();
        } catch (const EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find("Dane nie zostały zapisane."), std::string::npos) << e.what();
        }
        EXPECT_EQ(fs::symlink_status(plik).type(), rodzaj);
        if (rodzaj == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(plik), rozmiar);
        }
    }
}

// A link to nothing (a share not mounted) reads as no data and stays a link: not written while
// nothing changed, refused with a message once something did.
TEST_F(PlikiFirmyTest, ALinkToNothingIsNeverReplaced)
{
    const fs::path firma = folder / "danefirmy.dta", karta = folder / "paramloga.dta";
    fs::create_symlink("/nie/ma/udzialu/danefirmy.dta", firma);
    fs::create_symlink(folder / "karta.dta", karta); // its folder is there: a save would make the file
    const PlikFirmy wczytanaFirma = WczytajPlikFirmy(firma);
    const PlikParametrowLoga wczytanaKarta = WczytajPlikParametrowLoga(karta);
    EXPECT_EQ(wczytanaFirma.dane, DaneFirmy{});
    EXPECT_FALSE(wczytanaKarta.parametry); // nothing to read: the card takes the defaults

    ZapiszPlikFirmy(firma, wczytanaFirma, {});
    ZapiszPlikParametrowLoga(karta, wczytanaKarta, {});
    try {
        ZapiszPlikFirmy(firma, wczytanaFirma, {"", "", "", "", "Zorza"});
        ADD_FAILURE();
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("Dane nie zostały zapisane"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ZapiszPlikParametrowLoga(karta, wczytanaKarta, {410, 850, 1.0}), EInOutError);
    EXPECT_EQ(fs::read_symlink(firma), "/nie/ma/udzialu/danefirmy.dta");
    EXPECT_EQ(fs::read_symlink(karta), folder / "karta.dta");
    EXPECT_FALSE(fs::exists(folder / "karta.dta"));
}

TEST_F(PlikiFirmyTest, CompanyFileThatCannotBeReplacedRaisesAndStays)
{
    // A folder in the file's place cannot be renamed over.
    fs::create_directories(folder / "danefirmy.dta");
    Zapisz("danefirmy.dta/w srodku", "dawne");
    EXPECT_ANY_THROW(ZapiszPlikFirmy(folder / "danefirmy.dta", {}, {"a", "b", "c", "", "d"}));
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
