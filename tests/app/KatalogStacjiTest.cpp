#include "app/KatalogStacji.h"

#include "platform/base/TypedFile.h"

#include <gtest/gtest.h>

#include <fstream>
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
        for (std::size_t i = 0; i < nazwy.size(); ++i) rekordy.push_back(stacja(nazwy[i], float(i)).zakoduj());
        TypedFile(plik, TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).replaceAll(rekordy);
    }
    std::vector<std::string> nazwyWPliku() const
    {
        std::vector<std::string> nazwy;
        for (const auto& r : TypedFile(plik, TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).readAll())
            nazwy.push_back(TStacjaMeteo::odczytaj(r).nazwa);
        return nazwy;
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
    EXPECT_TRUE(KatalogStacji(plik).wczytajListe().empty());
    EXPECT_EQ(FileSize(plik), 0u);
}

TEST_F(KatalogStacjiTest, AFileInAnyOrderKeepsEachNameWithItsRecord)
{
    zapiszWKolejnosci({"Warszawa", "Białystok", "Łódź", "Kraków"});
    const KatalogStacji katalog(plik);
    const auto lista = katalog.wczytajListe();
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].nazwa, "Białystok");
    EXPECT_EQ(lista[0].numerRekordu, 1);
    EXPECT_EQ(lista[2].nazwa, "Łódź");
    EXPECT_EQ(katalog.czytaj(lista[2].numerRekordu).nazwa, "Łódź");

    katalog.usun(lista[2].numerRekordu);
    EXPECT_EQ(nazwyWPliku(), (std::vector<std::string>{"Warszawa", "Białystok", "Kraków"}));
}

TEST_F(KatalogStacjiTest, DeletingKeepsTheOtherRecordsInOrder)
{
    zapiszWKolejnosci({"A", "B", "C", "D", "E"});
    const KatalogStacji katalog(plik);
    katalog.usun(2);
    EXPECT_EQ(nazwyWPliku(), (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(katalog.czytaj(2).temperatury[0], 3.0f); // D's own values came along

    zapiszWKolejnosci({"Jedyna"});
    katalog.usun(0);
    EXPECT_EQ(FileSize(plik), 0u);
}

TEST_F(KatalogStacjiTest, ATrailingPartialRecordIsIgnored)
{
    zapiszWKolejnosci({"A", "B"});
    std::ofstream(plik, std::ios::binary | std::ios::app) << "partial";
    EXPECT_EQ(KatalogStacji(plik).wczytajListe().size(), 2u);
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

} // namespace
