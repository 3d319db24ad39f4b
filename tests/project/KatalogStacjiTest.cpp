#include "project/KatalogStacji.h"

#include "platform/base/TypedFile.h"
#include "platform/base/Zakresy.h"
#include "support/Mutacje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

TStacjaMeteo stacja(const std::string& nazwa, float te = -2.04f, std::int32_t ld = 31)
{
    TStacjaMeteo s;
    s.nazwa = nazwa;
    s.temperatury.fill(te);
    s.dniOgrzewania.fill(ld);
    return s;
}

class KatalogStacjiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvik-stacje-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        plik = folder / "Temp.dta";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Writes the records in the given order, whatever it is.
    void zapiszWKolejnosci(const std::vector<std::string>& nazwy)
    {
        std::vector<RecordBuffer> rekordy;
        for (std::size_t i = 0; i < nazwy.size(); ++i) rekordy.push_back(stacja(nazwy[i], float(i % 45)).zakoduj());
        TypedFile(plik, TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).replaceAll(rekordy);
    }
    std::vector<std::string> nazwyWPliku() const
    {
        std::vector<std::string> nazwy;
        for (const auto& r : TypedFile(plik, TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).readAll())
            nazwy.push_back(TStacjaMeteo::odczytaj(r).nazwa);
        return nazwy;
    }

    std::vector<std::uint8_t> bajtyPliku() const
    {
        std::ifstream in(plik, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
    fs::path plik;
};

TEST_F(KatalogStacjiTest, RecordLayout)
{
    const RecordBuffer r = stacja("Łódź", 1.5f, 30).zakoduj();
    ASSERT_EQ(r.size(), 164u);
    EXPECT_EQ(r.getU8(0), 4);
    EXPECT_EQ(r.getU8(1), 0xA3);
    EXPECT_EQ(r.getF32(68), 1.5f);
    EXPECT_EQ(r.getF32(68 + 44), 1.5f);
    EXPECT_EQ(r.getI32(116), 30);
    EXPECT_EQ(r.getI32(116 + 44), 30);
    EXPECT_EQ(TStacjaMeteo::odczytaj(r).nazwa, "Łódź");
}

TEST_F(KatalogStacjiTest, FirstStartCreatesAnEmptyCatalogue)
{
    EXPECT_TRUE(KatalogStacji(plik).wczytaj().pozycje.empty());
    EXPECT_EQ(FileSize(plik), 0u);
}

TEST_F(KatalogStacjiTest, AFileInAnyOrderKeepsEachNameWithItsRecord)
{
    zapiszWKolejnosci({"Warszawa", "Białystok", "Łódź", "Kraków"});
    const KatalogStacji katalog(plik);
    const auto lista = katalog.wczytaj().pozycje;
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].nazwa, "Białystok");
    EXPECT_EQ(lista[0].numerRekordu, 1);
    EXPECT_EQ(lista[2].nazwa, "Łódź");
    EXPECT_EQ(katalog.czytaj(lista[2].numerRekordu, lista[2].nazwa)->nazwa, "Łódź");

    EXPECT_TRUE(katalog.usun(lista[2].numerRekordu, lista[2].nazwa));
    EXPECT_EQ(nazwyWPliku(), (std::vector<std::string>{"Warszawa", "Białystok", "Kraków"}));
}

TEST_F(KatalogStacjiTest, DeletingKeepsTheOtherRecordsInOrder)
{
    zapiszWKolejnosci({"A", "B", "C", "D", "E"});
    const KatalogStacji katalog(plik);
    EXPECT_TRUE(katalog.usun(2, "C"));
    EXPECT_EQ(nazwyWPliku(), (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(katalog.czytaj(2, "D")->temperatury[0], 3.0f); // D's own values came along

    zapiszWKolejnosci({"Jedyna"});
    EXPECT_TRUE(katalog.usun(0, "Jedyna"));
    EXPECT_EQ(FileSize(plik), 0u);
}

// The file rewritten under the list (a second copy of the program added or deleted a station, or
// a record was damaged): the entry "Kraków" at record 1 is neither read nor deleted from whatever
// stands there now.
TEST_F(KatalogStacjiTest, AnEntryIsTakenOnlyWhileItsRecordIsStillTheListedOne)
{
    const std::function<void()> zmiany[] = {
        [&] { zapiszWKolejnosci({"Gdańsk", "Katowice", "Kraków", "Łódź"}); },
        [&] { zapiszWKolejnosci({"Gdańsk", "Łódź"}); },
        [&] { zapiszWKolejnosci({"Gdańsk"}); },
        [&] {
            TStacjaMeteo krakow = stacja("Kraków");
            krakow.temperatury[0] = -3.4e38f;
            TypedFile(plik, TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji)
                .replaceAll({stacja("Gdańsk").zakoduj(), krakow.zakoduj(), stacja("Łódź").zakoduj()});
        },
    };
    for (const auto& zmien : zmiany) {
        zapiszWKolejnosci({"Gdańsk", "Kraków", "Łódź"});
        const KatalogStacji katalog(plik);
        const PozycjaListyStacji krakow = katalog.wczytaj().pozycje.at(1);
        ASSERT_EQ(krakow.nazwa, "Kraków");
        zmien();
        const std::vector<std::string> przed = nazwyWPliku();
        EXPECT_FALSE(katalog.czytaj(krakow.numerRekordu, krakow.nazwa));
        EXPECT_FALSE(katalog.usun(krakow.numerRekordu, krakow.nazwa));
        EXPECT_EQ(nazwyWPliku(), przed);
    }
}

TEST_F(KatalogStacjiTest, ATrailingPartialRecordIsIgnored)
{
    zapiszWKolejnosci({"A", "B"});
    std::ofstream(plik, std::ios::binary | std::ios::app) << "partial";
    EXPECT_EQ(KatalogStacji(plik).wczytaj().pozycje.size(), 2u);
}

TEST_F(KatalogStacjiTest, AddingInsertsAtTheSortedPlace)
{
    zapiszWKolejnosci({"Cyprys", "Dąb"});
    const KatalogStacji katalog(plik);
    EXPECT_EQ(katalog.dodaj(stacja("ćma")), KatalogStacji::WynikDodania::Dodano);
    EXPECT_EQ(katalog.dodaj(stacja("Zakopane")), KatalogStacji::WynikDodania::Dodano);
    EXPECT_EQ(katalog.dodaj(stacja("Aleksandrów")), KatalogStacji::WynikDodania::Dodano);
    EXPECT_EQ(nazwyWPliku(), (std::vector<std::string>{"Aleksandrów", "Cyprys", "ćma", "Dąb", "Zakopane"}));
    EXPECT_EQ(katalog.dodaj(stacja("CYPRYS")), KatalogStacji::WynikDodania::NazwaIstnieje);

    const std::string dluga(80, 'x');
    EXPECT_EQ(katalog.dodaj(stacja(dluga)), KatalogStacji::WynikDodania::Dodano);
    EXPECT_EQ(nazwyWPliku()[4], std::string(67, 'x'));
}

// Records the list leaves out (a temperature no station has, a name longer than its field) stay
// byte for byte through a deletion and an addition, and count towards the bound; a listed name
// alone is taken for the added station's. A trailing piece, no record, is dropped.
TEST_F(KatalogStacjiTest, EveryRewriteCarriesTheRecordsTheListLeavesOut)
{
    using Bajty = std::vector<std::uint8_t>;
    const auto rekord = [](const RecordBuffer& r) { return r.bytes(); };
    TStacjaMeteo zimna = stacja("Kraków");
    zimna.temperatury[3] = -3.4e38f;
    RecordBuffer dlugaNazwa = stacja("Zakopane").zakoduj();
    dlugaNazwa.putU8(0, 90);
    const Bajty gdansk = rekord(stacja("Gdańsk").zakoduj()), krakow = rekord(zimna.zakoduj()),
                lodz = rekord(stacja("Łódź").zakoduj()), zakopane = rekord(dlugaNazwa),
                nowyKrakow = rekord(stacja("Kraków", 1.0f).zakoduj()), opole = rekord(stacja("Opole").zakoduj());
    const auto razem = [](std::initializer_list<Bajty> rekordy) {
        Bajty bajty;
        for (const Bajty& r : rekordy) bajty.insert(bajty.end(), r.begin(), r.end());
        return bajty;
    };
    const KatalogStacji katalog(plik);
    const struct {
        const char* opis;
        std::function<void()> zmien;
        Bajty potem;
    } przypadki[] = {
        {"deleting Gdańsk", [&] { EXPECT_TRUE(katalog.usun(0, "Gdańsk")); }, razem({krakow, lodz, zakopane})},
        {"deleting Łódź", [&] { EXPECT_TRUE(katalog.usun(2, "Łódź")); }, razem({gdansk, krakow, zakopane})},
        {"adding Opole",
         [&] { EXPECT_EQ(katalog.dodaj(stacja("Opole")), KatalogStacji::WynikDodania::Dodano); },
         razem({gdansk, krakow, lodz, opole, zakopane})},
        {"adding Kraków, listed nowhere",
         [&] { EXPECT_EQ(katalog.dodaj(stacja("Kraków", 1.0f)), KatalogStacji::WynikDodania::Dodano); },
         razem({gdansk, krakow, nowyKrakow, lodz, zakopane})},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Bajty przed = razem({gdansk, krakow, lodz, zakopane});
        std::ofstream(plik, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(przed.data()), static_cast<std::streamsize>(przed.size()))
            << "resztka";
        ASSERT_EQ(katalog.wczytaj().pominiete, 3u);
        p.zmien();
        EXPECT_EQ(bajtyPliku(), p.potem);
        EXPECT_EQ(katalog.wczytaj().pominiete, 2u);
    }

    std::vector<std::string> nazwy;
    for (int i = 0; i < 127; ++i) nazwy.push_back("S" + std::to_string(1000 + i));
    zapiszWKolejnosci(nazwy);
    std::ofstream(plik, std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(krakow.data()), static_cast<std::streamsize>(krakow.size()));
    EXPECT_EQ(katalog.dodaj(stacja("Nowa")), KatalogStacji::WynikDodania::BazaPelna);
    EXPECT_EQ(FileSize(plik), 128u * 164u);
}

TEST_F(KatalogStacjiTest, NamesAreComparedAsTheRecordKeepsThem)
{
    EXPECT_EQ(TStacjaMeteo::nazwaWRekordzie("Łódź"), "Łódź");
    EXPECT_EQ(TStacjaMeteo::nazwaWRekordzie("Stacja ★"), "Stacja ?");
    const KatalogStacji katalog(plik);
    EXPECT_EQ(katalog.dodaj(stacja("Stacja ★")), KatalogStacji::WynikDodania::Dodano);
    // Another character cp1250 lacks would be kept under the same name.
    EXPECT_EQ(katalog.dodaj(stacja("Stacja ☆")), KatalogStacji::WynikDodania::NazwaIstnieje);
    EXPECT_EQ(nazwyWPliku(), (std::vector<std::string>{"Stacja ?"}));
}

TEST_F(KatalogStacjiTest, The129thStationIsRefused)
{
    std::vector<std::string> nazwy;
    for (int i = 0; i < 128; ++i) nazwy.push_back("S" + std::to_string(1000 + i));
    zapiszWKolejnosci(nazwy);
    EXPECT_EQ(KatalogStacji(plik).dodaj(stacja("Nowa")), KatalogStacji::WynikDodania::BazaPelna);
    EXPECT_EQ(nazwyWPliku().size(), 128u);
}

TEST_F(KatalogStacjiTest, NamesTheRecordCannotKeepAsTypedAreRefused)
{
    EXPECT_EQ(BladNazwyStacji("Łódź"), "");
    EXPECT_EQ(BladNazwyStacji(std::string(67, 'x')), "");
    EXPECT_EQ(BladNazwyStacji(std::string(68, 'x')), "Nazwa stacji meteorologicznej może mieć najwyżej 67 znaków!");
    EXPECT_EQ(BladNazwyStacji(" \t "), "Nie podałeś nazwy stacji meteorologicznej!");
    EXPECT_EQ(BladNazwyStacji("Stacja ★"),
              "Nazwa stacji meteorologicznej zawiera znaki, których nie można zapisać w bazie stacji!");
}

// Seeded mutations of a sound catalogue (bytes changed, the file cut or lengthened): the reader
// lists only stations the program could have written, counts every other record, and a deletion
// takes exactly its record. Run it under the sanitizer build too.
TEST_F(KatalogStacjiTest, MutatedCataloguesNeverYieldAStationTheProgramCouldNotHaveWritten)
{
    std::vector<std::uint8_t> zdrowy;
    for (const char* nazwa : {"Białystok", "Gdańsk", "Kraków", "Łódź", "Zakopane"}) {
        const RecordBuffer r = stacja(nazwa, 3.5f, 30).zakoduj();
        zdrowy.insert(zdrowy.end(), r.bytes().begin(), r.bytes().end());
    }
    std::mt19937 losowe(1250);
    auto los = [&losowe](std::size_t n) { return static_cast<std::size_t>(losowe() % n); };
    for (int proba = 0; proba < 500; ++proba) {
        SCOPED_TRACE(proba);
        const std::vector<std::uint8_t> bajty = test::Uszkodzony(zdrowy, losowe);
        std::ofstream(plik, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));

        const KatalogStacji katalog(plik);
        const KatalogStacji::Lista lista = katalog.wczytaj();
        const std::size_t rekordy = bajty.size() / 164;
        EXPECT_EQ(lista.pozycje.size() + lista.pominiete, rekordy + (bajty.size() % 164 != 0 ? 1 : 0));
        for (const PozycjaListyStacji& pozycja : lista.pozycje) {
            ASSERT_LT(static_cast<std::size_t>(pozycja.numerRekordu), rekordy);
            const TStacjaMeteo s = katalog.czytaj(pozycja.numerRekordu, pozycja.nazwa).value();
            EXPECT_EQ(s.nazwa, pozycja.nazwa);
            EXPECT_LE(s.nazwa.size(), 2 * TStacjaMeteo::DlugoscNazwy);
            for (std::size_t m = 0; m < 12; ++m) {
                EXPECT_TRUE(ZakresTemperaturyMiesiecznej.obejmuje(s.temperatury[m]));
                EXPECT_TRUE(ZakresDniOgrzewaniaWMiesiacu.obejmuje(s.dniOgrzewania[m]));
            }
        }
        if (!lista.pozycje.empty()) {
            // Exactly that record goes: every other whole one stays byte for byte, listed or not.
            const PozycjaListyStacji& usuwana = lista.pozycje[los(lista.pozycje.size())];
            std::vector<std::uint8_t> oczekiwane(bajty.begin(), bajty.begin() + static_cast<std::ptrdiff_t>(rekordy * 164));
            const auto od = oczekiwane.begin() + 164 * usuwana.numerRekordu;
            oczekiwane.erase(od, od + 164);
            EXPECT_TRUE(katalog.usun(usuwana.numerRekordu, usuwana.nazwa));
            EXPECT_EQ(bajtyPliku(), oczekiwane);
            const KatalogStacji::Lista potem = katalog.wczytaj();
            EXPECT_EQ(potem.pominiete, lista.pominiete - (bajty.size() % 164 != 0 ? 1 : 0));
            EXPECT_EQ(potem.pozycje.size(), lista.pozycje.size() - 1);
        }
    }
}

} // namespace
