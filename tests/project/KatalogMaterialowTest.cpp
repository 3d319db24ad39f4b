#include "project/KatalogMaterialow.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/TypedFile.h"
#include "support/Mutacje.h"
#include "support/ZapisJakoWlasciciel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <cstdio>
#include <iterator>
#include <optional>
#include <random>
#include <unistd.h>

namespace orvik {
namespace {

namespace fs = std::filesystem;
using W = KatalogMaterialow::WynikDodania;
using Rodzaj = KatalogMaterialow::ProblemImportu::Rodzaj;

class KatalogMaterialowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-matdoc-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "MatOpt");
    }
    void TearDown() override
    {
        std::error_code e;
        fs::permissions(plik(), fs::perms::owner_all, e);
        fs::remove_all(folder);
    }

    fs::path plik() const { return folder / "MatDoc.dta"; }
    KatalogMaterialow katalog() const { return KatalogMaterialow(plik()); }

    static void ZapiszRekordy(const fs::path& sciezka, const std::vector<TMaterialDocieplenia>& materialy)
    {
        std::ofstream out(sciezka, std::ios::binary);
        for (const auto& m : materialy) {
            const RecordBuffer r = m.zakoduj();
            const auto& b = r.bytes();
            out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        }
    }

    std::vector<std::string> Nazwy() const
    {
        std::vector<std::string> nazwy;
        for (const auto& p : katalog().wczytaj().pozycje) nazwy.push_back(p.material.nazwa);
        return nazwy;
    }

    // A save refused by the permissions: root may write anything, so there the case cannot be made.
    void OdmowZapisu() const { fs::permissions(plik(), fs::perms::owner_read); }

    static std::vector<std::uint8_t> Bajty(const fs::path& sciezka)
    {
        std::ifstream in(sciezka, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::uint8_t> Rekordy(const std::vector<TMaterialDocieplenia>& materialy, const std::string& reszta = "")
    {
        std::vector<std::uint8_t> bajty;
        for (const auto& m : materialy) {
            const RecordBuffer r = m.zakoduj();
            bajty.insert(bajty.end(), r.bytes().begin(), r.bytes().end());
        }
        bajty.insert(bajty.end(), reszta.begin(), reszta.end());
        return bajty;
    }
    static void Zapisz(const fs::path& sciezka, const std::vector<std::uint8_t>& bajty)
    {
        std::ofstream(sciezka, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
    }
    // Names in file order that the catalogue sorts the same way.
    static std::vector<TMaterialDocieplenia> Ponumerowane(std::size_t od, std::size_t ile)
    {
        std::vector<TMaterialDocieplenia> materialy;
        materialy.reserve(ile);
        char nazwa[16];
        for (std::size_t i = od; i < od + ile; ++i) {
            std::snprintf(nazwa, sizeof nazwa, "M%06zu", i);
            materialy.push_back({nazwa, "0,04"});
        }
        return materialy;
    }

    fs::path folder;
};

TEST_F(KatalogMaterialowTest, RecordLayoutAndLengthBytesBeyondTheCapacities)
{
    const RecordBuffer r = TMaterialDocieplenia{"Wełna", "0,036"}.zakoduj();
    ASSERT_EQ(r.size(), 112u);
    EXPECT_EQ(r.bytes()[0], 5);
    EXPECT_EQ(r.bytes()[3], 0xB3); // ł in cp1250
    EXPECT_EQ(r.bytes()[101], 5);
    EXPECT_EQ(r.bytes()[102], '0');

    // A length byte of 255 (a damaged file, an import file of another program) reads clamped.
    std::vector<std::uint8_t> bajty(112, 'x');
    bajty[0] = 255;
    bajty[101] = 255;
    const TMaterialDocieplenia m = TMaterialDocieplenia::odczytaj(RecordBuffer(bajty));
    EXPECT_EQ(m.nazwa.size(), 100u);
    EXPECT_EQ(m.lambda.size(), 10u);
    EXPECT_FALSE(TMaterialDocieplenia::poprawny(RecordBuffer(bajty))); // no record the program writes
}

TEST_F(KatalogMaterialowTest, SortsAsBytesUpperCaseFirstDiacriticsAfterAsciiPrefixFirst)
{
    ZapiszRekordy(plik(), {{"wełna", "1"}, {"Żwir", "2"}, {"Wełna", "3"}, {"Zwir", "4"}, {"Wełna mineralna", "5"},
                           {"Ąa", "6"}, {"b", "7"}});
    katalog().sortuj();
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Wełna", "Wełna mineralna", "Zwir", "b", "wełna", "Ąa", "Żwir"}));
    EXPECT_EQ(katalog().czytaj(0, "Wełna")->lambda, "3"); // each name keeps its own conductivity
}

TEST_F(KatalogMaterialowTest, AMissingCatalogueIsCreatedEmptyAndATrailingPieceSkipped)
{
    EXPECT_TRUE(katalog().wczytaj().pozycje.empty());
    EXPECT_TRUE(fs::exists(plik()));
    ZapiszRekordy(plik(), {{"A", "0,1"}});
    std::ofstream(plik(), std::ios::binary | std::ios::app) << "resztka";
    EXPECT_EQ(Nazwy(), std::vector<std::string>{"A"});
    EXPECT_EQ(katalog().wczytaj().pominiete, 1u);
}

// A record the reader does not list (damaged, or written by another version: a conductivity with a
// point, "0") is skipped and counted, never listed, and the listed ones read their own records.
// Every rewrite (a deletion, an addition, a sort, an import) carries it byte for byte where the
// names put it; only a trailing piece, no record, is dropped.
TEST_F(KatalogMaterialowTest, UnlistedRecordsAreSkippedAndEveryRewriteCarriesThem)
{
    std::vector<std::uint8_t> dlugaNazwa = TMaterialDocieplenia{"X", "0,04"}.zakoduj().bytes();
    dlugaNazwa[0] = 101;
    std::vector<std::uint8_t> rozne = Rekordy({{"A", "0,031"}, {"Ujemna", "-0,035"}, {"Zero", "0"}, {"", "0,04"},
                                               {"Litery", "abc"}, {"Kropka", "0.035"}, {"Za duża", "1e39"},
                                               {"Za mała", "1e-50"}, {"B", "0,045"}});
    rozne.insert(rozne.end(), dlugaNazwa.begin(), dlugaNazwa.end());
    Zapisz(plik(), rozne);
    const KatalogMaterialow::Lista lista = katalog().wczytaj();
    ASSERT_EQ(lista.pozycje.size(), 2u);
    EXPECT_EQ(lista.pozycje[0].material.nazwa, "A");
    EXPECT_EQ(lista.pozycje[1].material.nazwa, "B");
    EXPECT_EQ(lista.pozycje[1].numerRekordu, 8);
    EXPECT_EQ(katalog().czytaj(lista.pozycje[1].numerRekordu, "B")->lambda, "0,045");
    EXPECT_EQ(lista.pominiete, 8u);
    EXPECT_EQ(Bajty(plik()), rozne);

    // A sorted catalogue: A, Kropka (λ "0.035"), M, X (its name's length byte 101), Zero (λ "0").
    using Bajty112 = std::vector<std::uint8_t>;
    const Bajty112 a = Rekordy({{"A", "0,031"}}), kropka = Rekordy({{"Kropka", "0.035"}}), m = Rekordy({{"M", "0,04"}}),
                   zero = Rekordy({{"Zero", "0"}}), b = Rekordy({{"B", "0,02"}}), n = Rekordy({{"N", "0,05"}});
    const auto razem = [](std::initializer_list<Bajty112> rekordy) {
        Bajty112 bajty;
        for (const Bajty112& r : rekordy) bajty.insert(bajty.end(), r.begin(), r.end());
        return bajty;
    };
    const struct {
        const char* opis;
        std::function<void()> zmien;
        Bajty112 potem;
        std::vector<std::string> lista;
    } przypadki[] = {
        {"deleting the first", [this] { EXPECT_TRUE(katalog().usun(0, "A")); }, razem({kropka, m, dlugaNazwa, zero}), {"M"}},
        {"deleting one after an unlisted", [this] { EXPECT_TRUE(katalog().usun(2, "M")); },
         razem({a, kropka, dlugaNazwa, zero}), {"A"}},
        {"adding",
         [this] {
             const auto dodanie = katalog().dodaj({"N", "0,05"});
             EXPECT_EQ(dodanie.wynik, W::Dodano);
             EXPECT_EQ(dodanie.numerRekordu, 3);
         },
         razem({a, kropka, m, n, dlugaNazwa, zero}), {"A", "M", "N"}},
        {"sorting", [this] { katalog().sortuj(); }, razem({a, kropka, m, dlugaNazwa, zero}), {"A", "M"}},
        {"importing",
         [this, &b] {
             Zapisz(folder / "MatOpt" / "b.dta", b);
             EXPECT_TRUE(katalog().importuj(folder / "MatOpt").empty());
         },
         razem({a, b, kropka, m, dlugaNazwa, zero}), {"A", "B", "M"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Bajty112 przed = razem({a, kropka, m, dlugaNazwa, zero});
        przed.insert(przed.end(), {'r', 'e', 's', 'z', 't', 'k', 'a'});
        Zapisz(plik(), przed);
        ASSERT_EQ(katalog().wczytaj().pominiete, 4u);
        p.zmien();
        EXPECT_EQ(Bajty(plik()), p.potem);
        EXPECT_EQ(Nazwy(), p.lista);
        EXPECT_EQ(katalog().wczytaj().pominiete, 3u);
    }
}

TEST_F(KatalogMaterialowTest, DeletingRemovesExactlyThatRecordOf300)
{
    std::vector<TMaterialDocieplenia> materialy;
    for (int i = 0; i < 300; ++i) materialy.push_back({"M" + std::to_string(1000 + i), std::to_string(i + 1)});
    ZapiszRekordy(plik(), materialy);
    EXPECT_TRUE(katalog().usun(4, "M1004"));
    EXPECT_TRUE(katalog().usun(198, "M1199")); // the 200th of the original 300, now one place up
    const auto zostalo = katalog().wczytaj().pozycje;
    ASSERT_EQ(zostalo.size(), 298u);
    EXPECT_EQ(fs::file_size(plik()), 298u * 112u);
    std::vector<TMaterialDocieplenia> oczekiwane = materialy;
    oczekiwane.erase(oczekiwane.begin() + 199);
    oczekiwane.erase(oczekiwane.begin() + 4);
    for (std::size_t i = 0; i < zostalo.size(); ++i) {
        EXPECT_EQ(zostalo[i].material.nazwa, oczekiwane[i].nazwa) << i;
        EXPECT_EQ(zostalo[i].material.lambda, oczekiwane[i].lambda) << i;
    }
}

// The catalogue rewritten under the list ("Beta" at record 1, then a material added before it, it
// deleted, or its record damaged): neither read nor deleted from whatever stands there now.
TEST_F(KatalogMaterialowTest, AnEntryIsTakenOnlyWhileItsRecordIsStillTheListedOne)
{
    const std::vector<std::vector<TMaterialDocieplenia>> zmiany = {
        {{"Alfa", "0,1"}, {"Azbest", "0,5"}, {"Beta", "0,2"}, {"Gamma", "0,3"}},
        {{"Alfa", "0,1"}, {"Gamma", "0,3"}},
        {{"Alfa", "0,1"}},
        {{"Alfa", "0,1"}, {"Beta", "-0,2"}, {"Gamma", "0,3"}},
    };
    for (const auto& zmiana : zmiany) {
        ZapiszRekordy(plik(), {{"Alfa", "0,1"}, {"Beta", "0,2"}, {"Gamma", "0,3"}});
        const PozycjaMaterialu beta = katalog().wczytaj().pozycje.at(1);
        ZapiszRekordy(plik(), zmiana);
        const std::uintmax_t rozmiar = fs::file_size(plik());
        EXPECT_FALSE(katalog().czytaj(beta.numerRekordu, beta.material.nazwa));
        EXPECT_FALSE(katalog().usun(beta.numerRekordu, beta.material.nazwa));
        EXPECT_EQ(fs::file_size(plik()), rozmiar);
    }
}

TEST_F(KatalogMaterialowTest, AFailingReplaceLeavesTheFileWhole)
{
    ZapiszRekordy(plik(), {{"A", "0,1"}, {"B", "0,2"}});
    testy::ZapisyJakoWlasciciel zwyklyUzytkownik;
    OdmowZapisu();
    EXPECT_THROW(katalog().usun(0, "A"), EInOutError);
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "B"}));
    EXPECT_THROW(katalog().dodaj({"C", "0,3"}), EInOutError);
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(KatalogMaterialowTest, AddingChecksTheNameAndConductivityAndKeepsTheOrder)
{
    ZapiszRekordy(plik(), {{"B", "0,2"}, {"D", "0,4"}});
    struct Przypadek {
        TMaterialDocieplenia material;
        W wynik;
        std::int32_t numer;
    };
    const Przypadek przypadki[] = {
        {{"C", "0,035"}, W::Dodano, 2 - 1},
        {{"C", "0,040"}, W::NazwaIstnieje, -1},
        {{"", "0,035"}, W::ZlaNazwa, -1},
        {{std::string(101, 'x'), "0,035"}, W::ZlaNazwa, -1},
        {{"Płyta €", "0,035"}, W::Dodano, 4 - 1},   // € is in cp1250
        {{"Płyta ☃", "0,035"}, W::ZlaNazwa, -1},     // a snowman is not
        {{"Płyta \u0081", "0,035"}, W::ZlaNazwa, -1}, // nor what stands for a byte it leaves undefined
        {{"E", "0.035"}, W::ZlaLambda, -1},           // a decimal point does not convert
        {{"E", "0"}, W::ZlaLambda, -1},
        {{"E", "-0,03"}, W::ZlaLambda, -1},
        {{"E", "0,0350000001"}, W::ZlaLambda, -1},   // 12 characters
        {{"E", "1e39"}, W::ZlaLambda, -1},           // beyond a 32-bit float
        {{"E", "0,0001"}, W::ZlaLambda, -1},         // below the least the optimisation takes
        {{"E", "1000,1"}, W::ZlaLambda, -1},         // above the most
        {{"A", "0,1"}, W::Dodano, 0},
        {{std::string(100, 'z'), "1,5e-2"}, W::Dodano, 5},
    };
    for (const Przypadek& p : przypadki) {
        const auto d = katalog().dodaj(p.material);
        EXPECT_EQ(d.wynik, p.wynik) << p.material.nazwa << " " << p.material.lambda;
        if (p.wynik == W::Dodano) { EXPECT_EQ(d.numerRekordu, p.numer) << p.material.nazwa; }
    }
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "B", "C", "D", "Płyta €", std::string(100, 'z')}));
    EXPECT_EQ(katalog().czytaj(5, std::string(100, 'z'))->lambda, "1,5e-2"); // kept as typed
}

TEST_F(KatalogMaterialowTest, ImportMergesTwoFilesIntoAFilledCatalogueOnceSortedAndDeletesThem)
{
    ZapiszRekordy(plik(), {{"M", "1"}, {"X", "2"}});
    ZapiszRekordy(folder / "MatOpt" / "a.dta", {{"B", "3"}, {"Z", "4"}});
    ZapiszRekordy(folder / "MatOpt" / "b.DTA", {{"A", "5"}});
    std::ofstream(folder / "MatOpt" / "inny.txt") << "nie";
    EXPECT_TRUE(katalog().importuj(folder / "MatOpt").empty());
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "B", "M", "X", "Z"}));
    EXPECT_FALSE(fs::exists(folder / "MatOpt" / "a.dta"));
    EXPECT_FALSE(fs::exists(folder / "MatOpt" / "a.dta.imp"));
    EXPECT_FALSE(fs::exists(folder / "MatOpt" / "b.DTA.imp"));
    EXPECT_TRUE(fs::exists(folder / "MatOpt" / "inny.txt"));
    // A second start finds nothing more to merge.
    EXPECT_TRUE(katalog().importuj(folder / "MatOpt").empty());
    EXPECT_EQ(katalog().wczytaj().pozycje.size(), 5u);
}

// The damaged records of an import file, its trailing piece among them, stay in the file renamed
// out of the pattern, byte for byte; its sound records go in.
TEST_F(KatalogMaterialowTest, AnImportFileTakesItsSoundRecordsAndKeepsTheDamagedOnesInTheFile)
{
    ZapiszRekordy(plik(), {{"M", "1"}});
    Zapisz(folder / "MatOpt" / "a.dta", Rekordy({{"B", "0,03"}, {"Ujemna", "-0,035"}, {"A", "0,02"}}, "resztka"));
    const auto problemy = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(problemy.size(), 1u);
    EXPECT_EQ(problemy[0].rodzaj, Rodzaj::Pozostawione);
    EXPECT_EQ(problemy[0].plik.filename(), "a.dta.imp");
    EXPECT_EQ(problemy[0].liczba, 2u);
    EXPECT_EQ(problemy[0].nieprzyjete.uszkodzone, 2u);
    EXPECT_EQ(problemy[0].nieprzyjete.zlaLambda + problemy[0].nieprzyjete.zlaNazwa + problemy[0].nieprzyjete.ponadLimit, 0u);
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "B", "M"}));
    EXPECT_EQ(Bajty(folder / "MatOpt" / "a.dta.imp"), Rekordy({{"Ujemna", "-0,035"}}, "resztka"));
    EXPECT_FALSE(fs::exists(folder / "MatOpt" / "a.dta"));
}

// An import file's material enters only as "Dodaj Materiał" would take it: a name of 1 to 100
// characters cp1250 defines, a conductivity the optimisation takes. The others stay in the file,
// in their order and byte for byte, counted by why; the file is not read again at the next start.
TEST_F(KatalogMaterialowTest, AnImportTakesOnlyWhatAddingWouldTakeAndKeepsTheRestCountedByWhy)
{
    ZapiszRekordy(plik(), {{"M", "1"}});
    const std::string sto(100, 'x');
    const std::string stoZ = [] {
        std::string z;
        for (int i = 0; i < 100; ++i) z += "ż";
        return z;
    }();
    enum Los { Przyjety, ZlaLambda, ZlaNazwa, Uszkodzony };
    const struct {
        TMaterialDocieplenia material;
        Los los;
    } przypadki[] = {
        {{"Próbny materiał", "0,0001"}, ZlaLambda},
        {{"Za mała", "0,0009"}, ZlaLambda},
        {{"Za duża", "1000,1"}, ZlaLambda},
        {{"Wata", "1500"}, ZlaLambda},
        {{"Litery", "abc"}, Uszkodzony}, // no number at all: no record the program writes
        {{"", "0,04"}, Uszkodzony},
        {{"Bajt 81 \u0081", "0,04"}, ZlaNazwa},
        {{"Bajt 83 \u0083", "0,04"}, ZlaNazwa},
        {{"Bajt 88 \u0088", "0,04"}, ZlaNazwa},
        {{"Bajt 90 \u0090", "0,04"}, ZlaNazwa},
        {{"Bajt 98 \u0098", "0,04"}, ZlaNazwa},
        {{"Wełna", "0,035"}, Przyjety},
        {{"Pianka ±5 °C §2", "0,04"}, Przyjety}, // signs cp1250 shares with Latin-1
        {{"Najmniejsza", "0,001"}, Przyjety},
        {{"Największa", "1000"}, Przyjety},
        {{sto, "0,04"}, Przyjety},
        {{stoZ, "0,04"}, Przyjety}, // 100 characters, 200 bytes of UTF-8
    };
    std::vector<TMaterialDocieplenia> plikImportu, zostaja;
    std::size_t liczby[4] = {};
    std::vector<std::string> oczekiwane = {"M"};
    for (const auto& p : przypadki) {
        plikImportu.push_back(p.material);
        ++liczby[p.los];
        if (p.los == Przyjety) oczekiwane.push_back(p.material.nazwa);
        else zostaja.push_back(p.material);
    }
    Zapisz(folder / "MatOpt" / "a.dta", Rekordy(plikImportu, "resztka"));

    const auto problemy = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(problemy.size(), 1u);
    EXPECT_EQ(problemy[0].rodzaj, Rodzaj::Pozostawione);
    EXPECT_EQ(problemy[0].liczba, liczby[Przyjety]);
    EXPECT_EQ(problemy[0].nieprzyjete.zlaLambda, liczby[ZlaLambda]);
    EXPECT_EQ(problemy[0].nieprzyjete.zlaNazwa, liczby[ZlaNazwa]);
    EXPECT_EQ(problemy[0].nieprzyjete.uszkodzone, liczby[Uszkodzony] + 1);
    EXPECT_EQ(problemy[0].nieprzyjete.ponadLimit, 0u);
    std::sort(oczekiwane.begin(), oczekiwane.end(), NazwaPrzed);
    EXPECT_EQ(Nazwy(), oczekiwane);
    EXPECT_EQ(Bajty(folder / "MatOpt" / "a.dta.imp"), Rekordy(zostaja, "resztka"));

    // The next start leaves the kept file alone; renamed back by the user, it is read again and
    // keeps what it kept.
    EXPECT_TRUE(katalog().importuj(folder / "MatOpt").empty());
    fs::rename(folder / "MatOpt" / "a.dta.imp", folder / "MatOpt" / "a.dta");
    const auto ponownie = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(ponownie.size(), 1u);
    EXPECT_EQ(ponownie[0].liczba, 0u);
    EXPECT_EQ(Nazwy(), oczekiwane);
    EXPECT_EQ(Bajty(folder / "MatOpt" / "a.dta.imp"), Rekordy(zostaja, "resztka"));
}

// What the user's catalogue holds stays, however odd: a conductivity the optimisation would refuse
// or a byte cp1250 leaves undefined is listed and kept through an import, a deletion and an
// addition, while the same conductivity arriving in an import file is refused.
TEST_F(KatalogMaterialowTest, AnOddMaterialOfTheCatalogueStaysWhileTheSameFromAnImportIsRefused)
{
    ZapiszRekordy(plik(), {{"Aerożel", "0,0001"}, {"B", "0,2"}, {"Stary \u0081", "5000"}});
    ZapiszRekordy(folder / "MatOpt" / "a.dta", {{"Aerożel 2", "0,0001"}, {"D", "0,4"}});
    const auto problemy = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(problemy.size(), 1u);
    EXPECT_EQ(problemy[0].rodzaj, Rodzaj::Pozostawione);
    EXPECT_EQ(problemy[0].nieprzyjete.zlaLambda, 1u);
    EXPECT_EQ(Bajty(folder / "MatOpt" / "a.dta.imp"), Rekordy({{"Aerożel 2", "0,0001"}}));
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Aerożel", "B", "D", "Stary \u0081"}));

    EXPECT_TRUE(katalog().usun(1, "B"));
    EXPECT_EQ(katalog().dodaj({"C", "0,3"}).wynik, W::Dodano);
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Aerożel", "C", "D", "Stary \u0081"}));
    EXPECT_EQ(katalog().czytaj(0, "Aerożel")->lambda, "0,0001");
    EXPECT_EQ(katalog().czytaj(3, "Stary \u0081")->lambda, "5000");
    EXPECT_EQ(katalog().wczytaj().pominiete, 0u);
}

// A file imported again adds nothing: a material the catalogue holds with the same name and the
// same conductivity (or an earlier record of the import brought) is skipped and counted, file by
// file. A maker's revised conductivity under a name the catalogue holds is appended beside the old
// one, which stays.
TEST_F(KatalogMaterialowTest, AnImportSkipsOnlyWhatTheCatalogueHoldsAlreadyAndSaysHowMany)
{
    const std::vector<TMaterialDocieplenia> katalogowe = {{"EPS", "0,04"}, {"PIR", "0,023"}, {"Wełna", "0,035"}};
    ZapiszRekordy(plik(), katalogowe);
    std::vector<TMaterialDocieplenia> zNowymi = katalogowe;
    zNowymi.insert(zNowymi.end(), {{"Celuloza", "0,039"}, {"eps", "0,038"}, {"Celuloza", "0,039"}, {"EPS", "0,038"},
                                   {"Celuloza", "0,045"}});
    ZapiszRekordy(folder / "MatOpt" / "a.dta", katalogowe);
    ZapiszRekordy(folder / "MatOpt" / "b.dta", zNowymi);
    ZapiszRekordy(folder / "MatOpt" / "c.dta", katalogowe);

    const auto problemy = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(problemy.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(problemy[i].rodzaj, Rodzaj::PowtorzoneMaterialy);
        EXPECT_EQ(problemy[i].plik.filename(), std::string(1, static_cast<char>('a' + i)) + ".dta.imp");
        EXPECT_EQ(problemy[i].liczba, i == 1 ? 4u : 3u);
    }
    const std::vector<std::pair<std::string, std::string>> oczekiwane = {
        {"Celuloza", "0,039"}, {"Celuloza", "0,045"}, {"EPS", "0,04"}, {"EPS", "0,038"},
        {"PIR", "0,023"},      {"Wełna", "0,035"},    {"eps", "0,038"}};
    const auto materialy = [this] {
        std::vector<std::pair<std::string, std::string>> m;
        for (const auto& p : katalog().wczytaj().pozycje) m.emplace_back(p.material.nazwa, p.material.lambda);
        return m;
    };
    EXPECT_EQ(materialy(), oczekiwane);
    EXPECT_EQ(katalog().czytaj(3, "EPS")->lambda, "0,038");
    EXPECT_TRUE(fs::is_empty(folder / "MatOpt"));

    // The file with the revisions dropped in again: nothing more.
    ZapiszRekordy(folder / "MatOpt" / "b.dta", zNowymi);
    const auto ponownie = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(ponownie.size(), 1u);
    EXPECT_EQ(ponownie[0].liczba, zNowymi.size());
    EXPECT_EQ(materialy(), oczekiwane);
}

// Seeded mutations of a sound catalogue (bytes changed, the file cut or lengthened): the reader
// lists only sound records, counts every other record, and a deletion takes exactly its record. Run it
// under the sanitizer build too.
TEST_F(KatalogMaterialowTest, MutatedCataloguesNeverYieldAMaterialTheCatalogueWouldRefuse)
{
    std::vector<std::uint8_t> zdrowy;
    for (const TMaterialDocieplenia& m : std::vector<TMaterialDocieplenia>{
             {"EPS 100", "0,038"}, {"Płyta PIR", "0,023"}, {"Wełna mineralna", "0,035"}, {"Żel", "1,5e-2"}}) {
        const RecordBuffer r = m.zakoduj();
        zdrowy.insert(zdrowy.end(), r.bytes().begin(), r.bytes().end());
    }
    std::mt19937 losowe(112);
    auto los = [&losowe](std::size_t n) { return static_cast<std::size_t>(losowe() % n); };
    for (int proba = 0; proba < 300; ++proba) {
        SCOPED_TRACE(proba);
        std::vector<std::uint8_t> bajty = test::Uszkodzony(zdrowy, losowe);
        // And a character of a conductivity that may still read as a number.
        if (bajty.size() >= 112 && los(2)) bajty[112 * los(bajty.size() / 112) + 102 + los(10)] = "-0e,9 "[los(6)];
        std::ofstream(plik(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));

        const KatalogMaterialow::Lista lista = katalog().wczytaj();
        const std::size_t rekordy = bajty.size() / 112;
        EXPECT_EQ(lista.pozycje.size() + lista.pominiete, rekordy + (bajty.size() % 112 != 0 ? 1 : 0));
        for (const PozycjaMaterialu& p : lista.pozycje) {
            ASSERT_LT(static_cast<std::size_t>(p.numerRekordu), rekordy);
            const TMaterialDocieplenia m = katalog().czytaj(p.numerRekordu, p.material.nazwa).value();
            EXPECT_EQ(m.nazwa, p.material.nazwa);
            EXPECT_FALSE(m.nazwa.empty());
            EXPECT_TRUE(LambdaMaterialuPoprawna(m.lambda)) << m.lambda;
            double lambda = 0;
            EXPECT_TRUE(TryStrToFloat(m.lambda, lambda) && lambda > 0) << m.lambda;
        }
        if (!lista.pozycje.empty()) {
            // Exactly that record goes: every other whole one stays byte for byte, listed or not.
            const PozycjaMaterialu& usuwany = lista.pozycje[los(lista.pozycje.size())];
            std::vector<std::uint8_t> oczekiwane(bajty.begin(), bajty.begin() + static_cast<std::ptrdiff_t>(rekordy * 112));
            const auto od = oczekiwane.begin() + 112 * usuwany.numerRekordu;
            oczekiwane.erase(od, od + 112);
            EXPECT_TRUE(katalog().usun(usuwany.numerRekordu, usuwany.material.nazwa));
            EXPECT_EQ(Bajty(plik()), oczekiwane);
            const KatalogMaterialow::Lista potem = katalog().wczytaj();
            EXPECT_EQ(potem.pominiete, lista.pominiete - (bajty.size() % 112 != 0 ? 1 : 0));
            EXPECT_EQ(potem.pozycje.size(), lista.pozycje.size() - 1);
        }
    }
}

TEST_F(KatalogMaterialowTest, NoImportFileLeavesTheCatalogueUntouched)
{
    EXPECT_TRUE(katalog().importuj(folder / "MatOpt").empty());
    EXPECT_TRUE(katalog().importuj(folder / "brak").empty());
    EXPECT_FALSE(fs::exists(plik()));
}

TEST_F(KatalogMaterialowTest, AnUnreadableOrUnmovableImportFileIsReportedAndNeverMergedTwice)
{
    ZapiszRekordy(plik(), {{"M", "1"}});
    ZapiszRekordy(folder / "MatOpt" / "dobry.dta", {{"A", "2"}});
    fs::create_symlink(folder / "nie-ma-takiego", folder / "MatOpt" / "zly.dta");
    // A name so long that no longer one can stand in the folder.
    const std::string dluga = std::string(251, 'd') + ".dta";
    ZapiszRekordy(folder / "MatOpt" / dluga, {{"Q", "3"}});

    const auto problemy = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(problemy.size(), 2u);
    EXPECT_EQ(problemy[0].rodzaj, Rodzaj::NiePrzeniesiony);
    EXPECT_EQ(problemy[0].plik.filename(), dluga);
    EXPECT_EQ(problemy[0].opisBledu, "nazwa jest za długa");
    EXPECT_EQ(problemy[1].rodzaj, Rodzaj::Nieczytelny);
    EXPECT_EQ(problemy[1].plik.filename(), "zly.dta.imp");
    EXPECT_EQ(problemy[1].dowiazanieDo, folder / "nie-ma-takiego");
    EXPECT_EQ(problemy[1].opisBledu, "Nie można odczytać pliku \"" + (folder / "MatOpt" / "zly.dta.imp").string() +
                                         "\": nie ma takiego pliku ani folderu.");
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "M"}));
    EXPECT_TRUE(fs::is_symlink(folder / "MatOpt" / "zly.dta.imp")); // kept under its new name
    EXPECT_TRUE(fs::exists(folder / "MatOpt" / dluga));             // left unread

    // The file kept after the failure is never read again.
    fs::remove(folder / "MatOpt" / dluga);
    EXPECT_TRUE(katalog().importuj(folder / "MatOpt").empty());
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "M"}));
}

// A file dropped under the name of one kept from an earlier start (a maker's next "materialy.dta")
// takes the next free name: the kept one, whatever it is, stays as it was.
TEST_F(KatalogMaterialowTest, AnImportFileNeverReplacesAFileKeptEarlier)
{
    const fs::path matOpt = folder / "MatOpt";
    Zapisz(matOpt / "a.dta.imp", Rekordy({{"Stary", "0,0001"}}));
    Zapisz(matOpt / "a.dta.2.imp", Rekordy({{"Starszy", "1500"}}));
    Zapisz(matOpt / "a.dta", Rekordy({{"Nowy", "0,04"}, {"Zły", "5000"}}));
    const auto problemy = katalog().importuj(matOpt);
    ASSERT_EQ(problemy.size(), 1u);
    EXPECT_EQ(problemy[0].rodzaj, Rodzaj::Pozostawione);
    EXPECT_EQ(problemy[0].plik.filename(), "a.dta.3.imp");
    EXPECT_EQ(Nazwy(), std::vector<std::string>{"Nowy"});
    EXPECT_EQ(Bajty(matOpt / "a.dta.imp"), Rekordy({{"Stary", "0,0001"}}));
    EXPECT_EQ(Bajty(matOpt / "a.dta.2.imp"), Rekordy({{"Starszy", "1500"}}));
    EXPECT_EQ(Bajty(matOpt / "a.dta.3.imp"), Rekordy({{"Zły", "5000"}}));
}

// The catalogue never grows beyond what its reader reads: an import fills it up to the bound and
// keeps the rest in its file, "Dodaj Materiał" refuses to add to a full one, and the full
// catalogue still reads.
TEST_F(KatalogMaterialowTest, TheCatalogueStopsAtItsReadersBound)
{
    constexpr std::size_t pelna = KatalogMaterialow::MaksLiczbaMaterialow;
    ZapiszRekordy(plik(), Ponumerowane(0, 3));
    const std::vector<TMaterialDocieplenia> importowane = Ponumerowane(3, pelna);
    ZapiszRekordy(folder / "MatOpt" / "duzy.dta", importowane);

    const auto problemy = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(problemy.size(), 1u);
    EXPECT_EQ(problemy[0].rodzaj, Rodzaj::Pozostawione);
    EXPECT_EQ(problemy[0].liczba, pelna - 3);
    EXPECT_EQ(problemy[0].nieprzyjete.ponadLimit, 3u);
    const KatalogMaterialow::Lista lista = katalog().wczytaj();
    ASSERT_EQ(lista.pozycje.size(), pelna);
    EXPECT_EQ(lista.pozycje.back().material.nazwa, importowane[pelna - 4].nazwa);
    EXPECT_EQ(Bajty(folder / "MatOpt" / "duzy.dta.imp"),
              Rekordy({importowane.end() - 3, importowane.end()}));

    const std::vector<std::uint8_t> przed = Bajty(plik());
    EXPECT_EQ(katalog().dodaj({"Nowy", "0,04"}).wynik, W::BazaPelna);
    EXPECT_EQ(Bajty(plik()), przed);
    // Room again after a deletion.
    EXPECT_TRUE(katalog().usun(0, "M000000"));
    EXPECT_EQ(katalog().dodaj({"Nowy", "0,04"}).wynik, W::Dodano);
}

// The records not taken cannot be written apart (the import folder read-only, the disk full):
// the file stays as it was, every record in it, and the user is told why; the catalogue has the
// records it took.
TEST_F(KatalogMaterialowTest, WhenTheRecordsNotTakenCannotBeWrittenTheFileStaysWhole)
{
    const fs::path matOpt = folder / "MatOpt";
    const auto wMatOpt = [matOpt](int fd) {
        std::error_code e;
        return fs::equivalent(fs::read_symlink("/proc/self/fd/" + std::to_string(fd), e).parent_path(), matOpt, e);
    };
    detail::SaveCalls pelnyDysk = detail::SystemSaveCalls();
    pelnyDysk.write = [wMatOpt](int fd, const std::uint8_t* dane, std::size_t ile) -> long {
        if (wMatOpt(fd)) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, dane, ile);
    };
    // The system's answer for a folder mounted read-only, whoever runs the tests.
    detail::SaveCalls folderTylkoDoOdczytu = detail::SystemSaveCalls();
    folderTylkoDoOdczytu.mayWrite = [matOpt](const fs::path& sciezka) {
        std::error_code e;
        return fs::equivalent(sciezka, matOpt, e) || fs::equivalent(sciezka.parent_path(), matOpt, e) ? EROFS : 0;
    };
    const struct {
        const char* nazwa;
        detail::SaveCalls wywolania;
    } przypadki[] = {{"pełny dysk", pelnyDysk}, {"folder tylko do odczytu", folderTylkoDoOdczytu}};
    const std::vector<std::uint8_t> oryginal =
        Rekordy({{"Próbny", "0,0001"}, {"Celuloza", "0,039"}, {"Wata", "1500"}}, "resztka");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        fs::remove(plik());
        Zapisz(matOpt / "a.dta", oryginal);
        {
            const detail::ScopedSaveCalls zastepstwo(p.wywolania);
            const auto problemy = katalog().importuj(matOpt);
            ASSERT_EQ(problemy.size(), 1u);
            EXPECT_EQ(problemy[0].rodzaj, Rodzaj::NieZapisanoPozostawionych);
            EXPECT_EQ(problemy[0].liczba, 1u);
            EXPECT_EQ(problemy[0].nieprzyjete.zlaLambda, 2u);
            EXPECT_EQ(problemy[0].nieprzyjete.uszkodzone, 1u);
            EXPECT_NE(problemy[0].opisBledu.find("a.dta.imp"), std::string::npos) << problemy[0].opisBledu;
        }
        EXPECT_EQ(Nazwy(), std::vector<std::string>{"Celuloza"});
        EXPECT_EQ(Bajty(matOpt / "a.dta.imp"), oryginal);
        fs::remove(matOpt / "a.dta.imp");
        EXPECT_TRUE(fs::is_empty(matOpt)); // no temporary file left behind
    }
}

TEST_F(KatalogMaterialowTest, ACatalogueThatCannotBeWrittenKeepsTheImportFiles)
{
    ZapiszRekordy(plik(), {{"M", "1"}});
    testy::ZapisyJakoWlasciciel zwyklyUzytkownik;
    OdmowZapisu();
    ZapiszRekordy(folder / "MatOpt" / "a.dta", {{"A", "2"}});
    const auto problemy = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(problemy.size(), 1u);
    EXPECT_EQ(problemy[0].rodzaj, Rodzaj::NieZapisanoKatalogu);
    EXPECT_EQ(problemy[0].opisBledu, "Nie można zapisać pliku \"" + plik().string() + "\": brak uprawnień.");
    EXPECT_TRUE(fs::exists(folder / "MatOpt" / "a.dta.imp"));
    EXPECT_EQ(Nazwy(), std::vector<std::string>{"M"});
}

// A link in the import folder to the user's own file elsewhere: the import writes nothing through
// it. What it takes, it takes; the records not taken go into a new file in the link's place, or the
// link stays whole (nothing taken, or the new file cannot be written); the file it names never
// changes, and a link whose records all went in is deleted alone.
TEST_F(KatalogMaterialowTest, AnImportNeverWritesThroughALink)
{
    const fs::path matOpt = folder / "MatOpt";
    const fs::path cel = folder / "moje" / "katalog.dta";
    fs::create_directories(cel.parent_path());
    const std::vector<TMaterialDocieplenia> dobre = {{"Dobry materiał", "0,04"}, {"Wełna", "0,035"}};
    const std::vector<TMaterialDocieplenia> zle = {{"Zły", "5000"}, {"Gorszy", "0,0001"}};
    detail::SaveCalls tylkoDoOdczytu = detail::SystemSaveCalls();
    tylkoDoOdczytu.mayWrite = [matOpt](const fs::path& sciezka) {
        std::error_code e;
        return fs::equivalent(sciezka, matOpt, e) || fs::equivalent(sciezka.parent_path(), matOpt, e) ? EROFS : 0;
    };
    enum class Potem { LinkUsuniety, NowyPlik, LinkCaly };
    const struct {
        const char* opis;
        std::vector<TMaterialDocieplenia> wLinku;
        bool folderTylkoDoOdczytu;
        std::size_t przyjete;
        Potem potem;
        std::optional<Rodzaj> problem;
    } przypadki[] = {
        {"all taken", dobre, false, 2, Potem::LinkUsuniety, std::nullopt},
        {"some taken", {dobre[0], zle[0], dobre[1], zle[1]}, false, 2, Potem::NowyPlik, Rodzaj::Pozostawione},
        {"none taken", zle, false, 0, Potem::LinkCaly, Rodzaj::Pozostawione},
        {"some taken, the folder read-only", {dobre[0], zle[0], dobre[1], zle[1]}, true, 2, Potem::LinkCaly,
         Rodzaj::NieZapisanoPozostawionych},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        fs::remove(plik());
        const std::vector<std::uint8_t> wCelu = Rekordy(p.wLinku);
        Zapisz(cel, wCelu);
        fs::create_symlink(cel, matOpt / "a.dta");
        std::vector<KatalogMaterialow::ProblemImportu> problemy;
        {
            std::optional<detail::ScopedSaveCalls> zastepstwo;
            if (p.folderTylkoDoOdczytu) zastepstwo.emplace(tylkoDoOdczytu);
            problemy = katalog().importuj(matOpt);
        }
        EXPECT_EQ(Bajty(cel), wCelu);
        EXPECT_EQ(Nazwy().size(), p.przyjete);
        const fs::path kept = matOpt / "a.dta.imp";
        ASSERT_EQ(problemy.size(), p.problem ? 1u : 0u);
        switch (p.potem) {
        case Potem::LinkUsuniety: EXPECT_TRUE(fs::is_empty(matOpt)); break;
        case Potem::NowyPlik:
            EXPECT_FALSE(fs::is_symlink(kept));
            EXPECT_EQ(Bajty(kept), Rekordy(zle));
            EXPECT_TRUE(problemy[0].dowiazanieZastapione);
            break;
        case Potem::LinkCaly:
            EXPECT_TRUE(fs::is_symlink(kept));
            EXPECT_EQ(fs::read_symlink(kept), cel);
            EXPECT_FALSE(problemy[0].dowiazanieZastapione);
            break;
        }
        if (p.problem) {
            EXPECT_EQ(problemy[0].rodzaj, *p.problem);
            EXPECT_EQ(problemy[0].dowiazanieDo, cel);
        }
        std::error_code e;
        fs::remove(kept, e);
        EXPECT_TRUE(fs::is_empty(matOpt)); // no temporary file left behind
    }
}

// A file of more records than the catalogue holds follows the rule of every other: it gives what
// fits, and keeps the rest byte for byte with its reason, the part past the most the catalogue
// holds read never and counted apart.
TEST_F(KatalogMaterialowTest, AnImportFileOfAnySizeGivesWhatFitsAndKeepsTheRest)
{
    constexpr std::size_t pelna = KatalogMaterialow::MaksLiczbaMaterialow;
    ZapiszRekordy(plik(), Ponumerowane(0, 3));
    const std::vector<TMaterialDocieplenia> importowane = Ponumerowane(3, pelna + 5);
    Zapisz(folder / "MatOpt" / "duzy.dta", Rekordy(importowane, "resztka"));

    const auto problemy = katalog().importuj(folder / "MatOpt");
    ASSERT_EQ(problemy.size(), 1u);
    EXPECT_EQ(problemy[0].rodzaj, Rodzaj::Pozostawione);
    EXPECT_EQ(problemy[0].liczba, pelna - 3);
    EXPECT_EQ(problemy[0].nieprzyjete.ponadLimit, 3u);
    EXPECT_EQ(problemy[0].nieprzyjete.ponadOdczyt, 5u);
    EXPECT_EQ(problemy[0].nieprzyjete.uszkodzone, 1u);
    EXPECT_EQ(katalog().wczytaj().pozycje.size(), pelna);
    EXPECT_EQ(Bajty(folder / "MatOpt" / "duzy.dta.imp"),
              Rekordy({importowane.end() - 8, importowane.end()}, "resztka"));
}

} // namespace
} // namespace orvik