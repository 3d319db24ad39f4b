// Damaged group files and pressure tables: cut short, bytes flipped, length bytes at 255, sizes
// that are no whole number of records. Each gives the Polish input/output message or a clean
// result, never a crash or a read beyond the data (run under the sanitizers too); a damaged
// pressure table is refused whole.
#include "auxiliary/dane/Materialy.h"
#include "auxiliary/dane/TablicaCisnien.h"
#include "auxiliary/dane/WspolczynnikU.h"
#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <unistd.h>
#include <variant>

namespace orvik {
namespace {

namespace fs = std::filesystem;

using Bajty = std::vector<std::uint8_t>;

// Every damaged copy of a file: each cut, each byte flipped, some random flips, every length
// byte at 255, and each number of surplus bytes up to one record.
std::vector<Bajty> Uszkodzenia(const Bajty& calosc, std::size_t rekord, const std::vector<std::size_t>& bajtyDlugosci)
{
    std::vector<Bajty> kopie;
    for (std::size_t n = 0; n < calosc.size(); ++n) kopie.emplace_back(calosc.begin(), calosc.begin() + n);
    for (std::size_t i = 0; i < calosc.size(); ++i) {
        kopie.push_back(calosc);
        kopie.back()[i] ^= 0xFF;
    }
    std::mt19937 los(1250);
    for (int k = 0; k < 200; ++k) {
        kopie.push_back(calosc);
        for (int f = 0; f < 8; ++f) kopie.back()[los() % calosc.size()] = static_cast<std::uint8_t>(los());
    }
    for (std::size_t start = 0; start + rekord <= calosc.size(); start += rekord)
        for (std::size_t offset : bajtyDlugosci) {
            kopie.push_back(calosc);
            kopie.back()[start + offset] = 255;
        }
    for (std::size_t nadmiar = 1; nadmiar < rekord; ++nadmiar) {
        kopie.push_back(calosc);
        kopie.back().resize(calosc.size() + nadmiar, 0xFF);
    }
    return kopie;
}

void Zapisz(const fs::path& plik, const Bajty& bajty)
{
    // A new file each time: overwriting one in place makes some file systems flush it to disk.
    fs::remove(plik);
    std::ofstream out(plik, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
}

bool PoprawnyUtf8(const std::string& tekst)
{
    std::size_t i = 0;
    while (i < tekst.size())
        if (NextCodePoint(tekst, i) == 0xFFFD) return false;
    return true;
}

// Runs the reading; only the Polish input/output message may leave it.
void CzystyWynikLubKomunikat(const std::function<void()>& odczyt)
{
    try {
        odczyt();
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("plik"), std::string::npos) << e.what();
    }
}

class UszkodzonePliki : public ::testing::Test {
protected:
    void SetUp() override
    {
        katalog = fs::temp_directory_path() / ("orvik-uszkodzone-" + std::to_string(::getpid()));
        fs::remove_all(katalog);
        fs::create_directories(katalog);
    }
    void TearDown() override { fs::remove_all(katalog); }
    fs::path katalog;
};

TEST_F(UszkodzonePliki, AGroupFileReadsWholeRecordsWithClampedFields)
{
    const fs::path plik = SciezkaGrupy(katalog, GrupaMaterialowWlasnych);
    DodajMaterial(plik, {"Cegła pełna", "0,77", "0,90", "1800", "0,25", ""});
    DodajMaterial(plik, {"Warstwa powietrza", "0,114", "0,114", "", "0,02", "NP"});
    DodajMaterial(plik, {"Żelbet", "2,5", "2,5", "2400", "0,20", ""});
    const Bajty calosc = ReadRegularFile(plik, 1 << 20);

    for (const Bajty& kopia : Uszkodzenia(calosc, TMaterial::RozmiarRekordu, {0, 101, 112, 123, 134, 145})) {
        Zapisz(plik, kopia);
        CzystyWynikLubKomunikat([&] {
            const GrupaMaterialow grupa = WczytajGrupe(plik);
            const std::size_t rekordy = kopia.size() / TMaterial::RozmiarRekordu;
            ASSERT_EQ(grupa.pozycje.size() + grupa.pominiete, rekordy + (kopia.size() % TMaterial::RozmiarRekordu ? 1 : 0));
            // Every listed material is one the window would take if it were typed.
            for (const PozycjaGrupy& p : grupa.pozycje) {
                ASSERT_LT(static_cast<std::size_t>(p.numerRekordu), rekordy);
                const TMaterial m = CzytajMaterial(plik, p.numerRekordu);
                EXPECT_EQ(m.nazwa, p.nazwa);
                EXPECT_LE(Utf8Length(m.nazwa), 100u);
                for (const std::string* pole : {&m.lambdaSrednioWilgotne, &m.lambdaWilgotne, &m.gestosc, &m.grubosc, &m.kod})
                    EXPECT_LE(Utf8Length(*pole), 10u);
                EXPECT_TRUE(PoprawnyUtf8(m.nazwa));
                EXPECT_EQ(SprawdzWartosciMaterialu(m), BlednaWartoscMaterialu::Brak);
                EXPECT_TRUE(m.kod.empty() || m.kod == "PD" || WarstwaPowietrza(m.kod)) << m.kod;
            }
            for (const ZnalezionyMaterial& z : SzukajMaterialu(katalog, "e")) {
                EXPECT_EQ(z.grupa, GrupaMaterialowWlasnych);
                EXPECT_EQ(SprawdzWartosciMaterialu(z.material), BlednaWartoscMaterialu::Brak);
            }
        });
    }
}

TEST_F(UszkodzonePliki, APressureTableNeverLeadsOutsideItsElements)
{
    const fs::path plik = katalog / "cis.dta";
    Bajty calosc;
    for (int t = NajnizszaTemperaturaTablicy; t <= NajwyzszaTemperaturaTablicy; ++t) {
        const double p = 600.0 + 60 * (t + 24);
        const auto* bajty = reinterpret_cast<const std::uint8_t*>(&p);
        calosc.insert(calosc.end(), bajty, bajty + sizeof p);
    }
    DaneU sciana;
    sciana.warstwy = {{"0,77", "0,77", "0,38", ""}};
    sciana.rsi = "0,13";
    sciana.rse = "0,04";
    sciana.ti = "20";
    sciana.te = "-20";

    TablicaCisnien poprzednia{};
    for (std::size_t k = 0; k < poprzednia.size(); ++k) poprzednia[k] = 500.0 + k;
    int odrzucone = 0;
    for (const Bajty& kopia : Uszkodzenia(calosc, sizeof(double), {})) {
        Zapisz(plik, kopia);
        TablicaCisnien tablica = poprzednia;
        try {
            WczytajTabliceCisnien(plik, tablica);
        } catch (const EUszkodzonaTablicaCisnien&) {
            // A damaged table is refused whole: the one held before stays.
            ++odrzucone;
            EXPECT_EQ(tablica, poprzednia);
            continue;
        }
        for (std::size_t k = 0; k < tablica.size(); ++k) {
            EXPECT_TRUE(std::isfinite(tablica[k]) && tablica[k] > 0);
            if (k > 0) {
                EXPECT_GE(tablica[k], tablica[k - 1]);
            }
        }
        CzystyWynikLubKomunikat([&] {
            for (double t = -40; t <= 45; t += 0.5) CisnienieNasycenia(tablica, t);
            DaneU dane = sciana;
            const auto wynik = ObliczU(dane, tablica);
            ASSERT_TRUE(std::holds_alternative<WynikU>(wynik));
            const WynikU& u = std::get<WynikU>(wynik);
            EXPECT_EQ(u.tekstUk, "1,507");
            ASSERT_TRUE(u.punktRosy);
            EXPECT_GE(*u.punktRosy, 0);
            EXPECT_LE(*u.punktRosy, 30);
        });
    }
    EXPECT_GT(odrzucone, 0);
}

} // namespace
} // namespace orvik
