// The material group files: the record, reading, searching, deleting and adding, and the groups
// the build ships.
#include "auxiliary/dane/Materialy.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/TypedFile.h"
#include "support/ZapisJakoWlasciciel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace orvik {
namespace {

namespace fs = std::filesystem;

const fs::path shipped = ORVIK_SHIPPED_DATA_DIR;

TMaterial Material(const std::string& nazwa, const std::string& kod = "")
{
    return {nazwa, "0,77", "0,90", "1800", "0,25", kod};
}

class MaterialyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        katalog = fs::temp_directory_path() / ("orvik-materialy-" + std::to_string(::getpid()));
        fs::remove_all(katalog);
        fs::create_directories(katalog);
    }
    void TearDown() override
    {
        fs::permissions(katalog, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(katalog);
    }
    void Zapisz(int grupa, const std::vector<TMaterial>& materialy)
    {
        for (const TMaterial& m : materialy) DodajMaterial(SciezkaGrupy(katalog, grupa), m);
    }
    fs::path katalog;
};

TEST_F(MaterialyTest, TheRecordKeepsEachFieldAtItsOffsetAndClampsItsLength)
{
    const TMaterial m{"Cegła pełna", "0,77", "0,90", "1800", "0,25", "NP"};
    const RecordBuffer r = m.zakoduj();
    ASSERT_EQ(r.size(), 156u);
    EXPECT_EQ(r.getU8(0), 11);  // cp1250: one byte a letter
    EXPECT_EQ(r.getString(101, 10), "0,77");
    EXPECT_EQ(r.getString(112, 10), "0,90");
    EXPECT_EQ(r.getString(123, 10), "1800");
    EXPECT_EQ(r.getString(134, 10), "0,25");
    EXPECT_EQ(r.getString(145, 10), "NP");
    const TMaterial back = TMaterial::odczytaj(r);
    EXPECT_EQ(back.nazwa, m.nazwa);
    EXPECT_EQ(back.kod, "NP");

    // A length byte beyond its field reads the field's capacity up to its first NUL, never the
    // next field's bytes.
    std::vector<std::uint8_t> bytes = r.bytes();
    bytes[145] = 255;
    bytes[101] = 255;
    bytes[106] = '5';
    const TMaterial clamped = TMaterial::odczytaj(RecordBuffer(bytes));
    EXPECT_EQ(clamped.kod, "NP");
    EXPECT_EQ(clamped.lambdaSrednioWilgotne, "0,775");
}

TEST_F(MaterialyTest, AGroupLoadsInFileOrderAndAMissingOneIsCreatedEmpty)
{
    const fs::path plik = SciezkaGrupy(katalog, 4);
    EXPECT_EQ(plik.filename(), "MAT4.dta");
    EXPECT_TRUE(WczytajGrupe(plik).nazwy().empty());
    EXPECT_TRUE(fs::exists(plik));

    Zapisz(4, {Material("Piasek"), Material("Glina")});
    {  // a record cut short at the end
        std::ofstream out(plik, std::ios::binary | std::ios::app);
        out.write("\x05Torf", 5);
    }
    EXPECT_EQ(WczytajGrupe(plik).nazwy(), (std::vector<std::string>{"Piasek", "Glina"}));
    EXPECT_EQ(CzytajMaterial(plik, 1).nazwa, "Glina");
    EXPECT_THROW(CzytajMaterial(plik, 2), EInOutError);
    EXPECT_THROW(CzytajMaterial(plik, -1), EInOutError);
}

// A record with a number the window would refuse if it were typed is damaged: not listed, not
// found, counted; the sound ones keep their record numbers, and a deletion touches no other record.
TEST_F(MaterialyTest, DamagedRecordsAreSkippedAndKeptInTheFile)
{
    const fs::path plik = SciezkaGrupy(katalog, GrupaMaterialowWlasnych);
    Zapisz(GrupaMaterialowWlasnych,
           {Material("Beton A"), {"Beton ujemny", "0,77", "0,90", "1800", "-0,035", ""},
            {"Beton zerowy", "0", "0,90", "1800", "0,25", ""}, {"Beton literowy", "0,77", "abc", "1800", "0,25", ""},
            {"Beton ogromny", "1e39", "0,90", "1800", "0,25", ""}, {"Beton bez grubości", "0,77", "0,90", "", "", ""},
            Material("Beton z nieznanym kodem", "XX"), {"Beton wentylowany", "0", "0", "", "0,025", "D"},
            {"Beton powietrzny", "0,114", "0,114", "", "0,02", "NP"}, Material("Beton B")});
    const std::uintmax_t rozmiar = fs::file_size(plik);

    const GrupaMaterialow grupa = WczytajGrupe(plik);
    EXPECT_EQ(grupa.nazwy(), (std::vector<std::string>{"Beton A", "Beton wentylowany", "Beton powietrzny", "Beton B"}));
    ASSERT_EQ(grupa.pozycje.size(), 4u);
    EXPECT_EQ(grupa.pozycje[3].numerRekordu, 9);
    EXPECT_EQ(grupa.pominiete, 6u);
    EXPECT_EQ(fs::file_size(plik), rozmiar);
    EXPECT_EQ(SzukajMaterialu(katalog, "beton").size(), 4u);

    EXPECT_TRUE(UsunMaterial(plik, grupa.pozycje[1]));
    EXPECT_EQ(fs::file_size(plik), rozmiar - TMaterial::RozmiarRekordu);
    EXPECT_EQ(WczytajGrupe(plik).nazwy(), (std::vector<std::string>{"Beton A", "Beton powietrzny", "Beton B"}));
    EXPECT_EQ(WczytajGrupe(plik).pominiete, 6u);
}

// The window's check of a material's numbers, shared by the record check.
TEST(SprawdzWartosciMaterialu, EachNumberInTheOrderTheWindowChecksThem)
{
    using B = BlednaWartoscMaterialu;
    struct Przypadek {
        TMaterial material;
        B wynik;
    };
    const Przypadek przypadki[] = {
        {{"", "0,04", "0,05", "", "0,1", ""}, B::Brak},
        {{"", "0,04", "0,05", "x", "1e-3", "PD"}, B::Brak}, // the density is not checked
        {{"", "0", "0", "", "0,05", "D"}, B::Brak},
        {{"", "0", "0", "", "0,05", "SP"}, B::Brak},
        {{"", "-0,1", "0", "", "0,05", "SP"}, B::LambdaSrednioWilgotne},
        {{"", "0", "0,05", "", "0,1", ""}, B::LambdaSrednioWilgotne},
        {{"", "0.04", "0,05", "", "0,1", ""}, B::LambdaSrednioWilgotne},
        {{"", "0,04", "-0,05", "", "0,1", ""}, B::LambdaWilgotne},
        {{"", "0,04", "1e-50", "", "0,1", ""}, B::LambdaWilgotne}, // 0 as a 32-bit float
        {{"", "0,04", "0,05", "", "0", ""}, B::Grubosc},
        {{"", "0,04", "0,05", "", "-0,035", ""}, B::Grubosc},
        {{"", "0,04", "0,05", "", "4e38", ""}, B::Grubosc},
        {{"", "x", "x", "", "x", ""}, B::LambdaSrednioWilgotne},
        // The ranges of λ and of a layer's thickness: no material conducts worse than 0,001 or
        // better than 1000, no layer is thinner than 0,01 mm or thicker than 10 m.
        {{"", "0,0009", "0,05", "", "0,1", ""}, B::LambdaSrednioWilgotne},
        {{"", "1E-45", "0,05", "", "0,1", ""}, B::LambdaSrednioWilgotne},
        {{"", "0,04", "1001", "", "0,1", ""}, B::LambdaWilgotne},
        {{"", "0,001", "1000", "", "10", ""}, B::Brak},
        {{"", "0,04", "0,05", "", "10,01", ""}, B::Grubosc},
        {{"", "0,04", "0,05", "", "0,000009", ""}, B::Grubosc},
        {{"", "1E39", "0", "", "0,05", "NP"}, B::LambdaSrednioWilgotne},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(SprawdzWartosciMaterialu(p.material), p.wynik)
            << p.material.lambdaSrednioWilgotne << " " << p.material.lambdaWilgotne << " " << p.material.grubosc;
}

TEST_F(MaterialyTest, AnUnreadableGroupGivesThePolishInputOutputMessage)
{
    const fs::path plik = SciezkaGrupy(katalog, 7);
    fs::create_directory(plik);
    try {
        WczytajGrupe(plik);
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("Nie można odczytać pliku"), std::string::npos) << e.what();
    }
}

TEST_F(MaterialyTest, TheSearchLowersBothTextsAndKeepsGroupThenFileOrder)
{
    Zapisz(6, {Material("Łupek"), Material("Beton komórkowy")});
    Zapisz(1, {Material("BETON zwykły"), Material("Żelbet"), Material("Lekki beton")});
    fs::create_directory(SciezkaGrupy(katalog, 3));  // unreadable: passed over
    Zapisz(21, {Material("Zasypka z betonu", "")});

    const auto nazwy = [&](const std::string& tekst) {
        std::vector<std::string> wynik;
        for (const ZnalezionyMaterial& z : SzukajMaterialu(katalog, tekst))
            wynik.push_back(std::to_string(z.grupa) + " " + z.material.nazwa);
        return wynik;
    };
    const std::vector<std::string> betony = {"1 BETON zwykły", "1 Lekki beton", "6 Beton komórkowy", "21 Zasypka z betonu"};
    EXPECT_EQ(nazwy("beton"), betony);
    EXPECT_EQ(nazwy("BETON"), betony);
    EXPECT_EQ(nazwy(" beton"), (std::vector<std::string>{"1 Lekki beton", "21 Zasypka z betonu"}));
    EXPECT_EQ(nazwy("ŁUPEK"), (std::vector<std::string>{"6 Łupek"}));
    EXPECT_EQ(nazwy("żelbet"), (std::vector<std::string>{"1 Żelbet"}));
    EXPECT_TRUE(nazwy("granit").empty());
    // The search creates no group file.
    EXPECT_FALSE(fs::exists(SciezkaGrupy(katalog, 0)));
}

TEST_F(MaterialyTest, DeletingRemovesExactlyTheChosenRecord)
{
    const fs::path plik = SciezkaGrupy(katalog, GrupaMaterialowWlasnych);
    std::vector<RecordBuffer> wlasne;
    for (int i = 1; i <= 250; ++i) wlasne.push_back(Material("Materiał " + std::to_string(i)).zakoduj());
    TypedFile(plik, TMaterial::RozmiarRekordu, wlasne.size()).replaceAll(wlasne);

    EXPECT_TRUE(UsunMaterial(plik, {"Materiał 200", 199}));  // the 200th
    const std::vector<std::string> nazwy = WczytajGrupe(plik).nazwy();
    ASSERT_EQ(nazwy.size(), 249u);
    EXPECT_EQ(nazwy[198], "Materiał 199");
    EXPECT_EQ(nazwy[199], "Materiał 201");
    EXPECT_EQ(nazwy.back(), "Materiał 250");
    EXPECT_FALSE(fs::exists(katalog / "MAT.tmp"));
}

TEST_F(MaterialyTest, AFailedDeletionLeavesTheGroupWhole)
{
    testy::ZapisyJakoWlasciciel zwyklyUzytkownik;
    const fs::path plik = SciezkaGrupy(katalog, GrupaMaterialowWlasnych);
    Zapisz(GrupaMaterialowWlasnych, {Material("Pierwszy"), Material("Drugi")});
    fs::permissions(katalog, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(UsunMaterial(plik, {"Pierwszy", 0}), EInOutError);
    fs::permissions(katalog, fs::perms::owner_all);
    EXPECT_EQ(WczytajGrupe(plik).nazwy(), (std::vector<std::string>{"Pierwszy", "Drugi"}));
}

TEST_F(MaterialyTest, AddingAppendsToTheGroup)
{
    const fs::path plik = SciezkaGrupy(katalog, GrupaMaterialowWlasnych);
    DodajMaterial(plik, Material("Pierwszy"));
    DodajMaterial(plik, {"Drugi", "0,04", "0,045", "", "0,1", ""});
    EXPECT_EQ(WczytajGrupe(plik).nazwy(), (std::vector<std::string>{"Pierwszy", "Drugi"}));
    EXPECT_EQ(CzytajMaterial(plik, 1).lambdaWilgotne, "0,045");
}

TEST(ShippedMaterials, EveryGroupLoadsWithReadableValues)
{
    static const std::set<std::string> kody = {"", "NG", "NP", "ND", "SG", "SP", "SD", "D", "PD"};
    std::size_t razem = 0;
    for (int n = 0; n < LiczbaGrupMaterialow; ++n) {
        SCOPED_TRACE(nazwyGrup[n]);
        const fs::path plik = SciezkaGrupy(shipped, n);
        ASSERT_TRUE(fs::is_regular_file(plik));
        const GrupaMaterialow grupa = WczytajGrupe(plik);
        EXPECT_EQ(grupa.pominiete, 0u);
        const std::size_t liczba = grupa.pozycje.size();
        EXPECT_EQ(fs::file_size(plik), liczba * TMaterial::RozmiarRekordu);
        for (std::size_t i = 0; i < liczba; ++i) {
            const TMaterial m = CzytajMaterial(plik, static_cast<int>(i));
            double wartosc = 0;
            EXPECT_TRUE(TryStrToFloat(m.lambdaSrednioWilgotne, wartosc)) << m.nazwa;
            EXPECT_TRUE(TryStrToFloat(m.lambdaWilgotne, wartosc)) << m.nazwa;
            EXPECT_TRUE(TryStrToFloat(m.grubosc, wartosc) && wartosc > 0) << m.nazwa;
            EXPECT_EQ(kody.count(m.kod), 1u) << m.nazwa;
            EXPECT_EQ(m.nazwa.find('?'), std::string::npos) << m.nazwa;
        }
        razem += liczba;
    }
    EXPECT_GT(razem, 100u);
    EXPECT_EQ(fs::file_size(SciezkaGrupy(shipped, GrupaMaterialowWlasnych)), 0u);
}

TEST(ShippedMaterials, AirLayersAndRoofSpacesCarryTheirCodes)
{
    std::set<std::string> kodyPowietrza;
    const fs::path powietrze = SciezkaGrupy(shipped, 19);
    for (std::size_t i = 0; i < WczytajGrupe(powietrze).nazwy().size(); ++i)
        kodyPowietrza.insert(CzytajMaterial(powietrze, static_cast<int>(i)).kod);
    EXPECT_EQ(kodyPowietrza, (std::set<std::string>{"NG", "NP", "ND", "SG", "SP", "SD", "D"}));

    std::set<std::string> opory;
    const fs::path dachowe = SciezkaGrupy(shipped, 14);
    for (std::size_t i = 0; i < WczytajGrupe(dachowe).nazwy().size(); ++i) {
        const TMaterial m = CzytajMaterial(dachowe, static_cast<int>(i));
        EXPECT_EQ(m.kod, "PD");
        opory.insert(FormatFloat("0.00", StrToFloat(m.grubosc) / StrToFloat(m.lambdaSrednioWilgotne)));
    }
    EXPECT_EQ(opory, (std::set<std::string>{"0,06", "0,20", "0,30"}));

    const auto lupek = SzukajMaterialu(shipped, "ŁUPEK");
    ASSERT_FALSE(lupek.empty());
    EXPECT_EQ(lupek.front().grupa, 6);
}

} // namespace
} // namespace orvik
