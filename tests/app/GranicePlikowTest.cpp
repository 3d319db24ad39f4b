// Every kind of file the program reads with a bound: a save that would outgrow what its reader
// takes is refused before anything is written, and the file saved before opens as it was.
#include "auxiliary/dane/Materialy.h"
#include "auxiliary/dane/ProjektF.h"
#include "platform/base/Errors.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/TypedFile.h"
#include "platform/services/ScriptedServices.h"
#include "project/KatalogStacji.h"
#include "reports/pliki/PlikiFirmy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace orvik::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MiB = std::size_t(1) << 20;

class GranicePlikowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        komunikaty = InstallScriptedServices().messages;
        folder = fs::temp_directory_path() / ("orvik-granice-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Bajty(const fs::path& plik)
    {
        std::ifstream in(plik, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Zapisz(const fs::path& plik, const std::string& bajty)
    {
        std::ofstream(plik, std::ios::binary | std::ios::trunc) << bajty;
    }
    // True when the writer refused the save as one its reader would not take.
    static bool ZaDuzy(const std::function<void()>& zapis)
    {
        try {
            zapis();
        } catch (const EFileTooLargeError&) {
            return true;
        }
        return false;
    }

    ScriptedMessageService* komunikaty = nullptr;
    fs::path folder;
};

TStacjaMeteo Stacja(int numer)
{
    TStacjaMeteo s;
    s.nazwa = "Stacja " + std::to_string(1000 + numer);
    s.temperatury.fill(-1.5f);
    s.dniOgrzewania.fill(30);
    return s;
}

TEST_F(GranicePlikowTest, NoSaveOutgrowsWhatItsReaderTakes)
{
    const fs::path okf = folder / "projekt.okf", grupa = folder / "MAT13.dta", stacje = folder / "Temp.dta",
                   firma = folder / "danefirmy.dta", karta = folder / "paramloga.dta";
    // A file of exactly `granica` bytes whose first `linie` lines end at the bound, longer lines
    // kept after them: what a save must not push past it.
    const auto doGranicy = [](const std::string& przed, std::size_t granica, const std::string& po) {
        return przed + std::string(granica - przed.size() - po.size(), ' ') + po;
    };
    std::string notatki;
    for (int k = 0; notatki.size() < MiB / 2; ++k) notatki += "notatka " + std::to_string(k) + "\n";

    const struct {
        const char* rodzaj;
        fs::path plik;
        std::function<void()> wczesniejszy; // the file as saved before
        std::function<bool()> zaDuzy;       // the save beyond the bound, true when refused
        std::function<bool()> otwiera;      // the reader takes the file
    } przypadki[] = {
        {"area calculation, a wall type beyond 4 MB", okf,
         [&] {
             TKontroler m;
             m.DodajSciane("A", "3", "10", "S");
             ASSERT_TRUE(ZapiszProjektF(okf, m));
         },
         [&] {
             TKontroler m;
             m.DodajSciane(std::string(4 * MiB, 'A'), "3", "10", "S");
             return !ZapiszProjektF(okf, m);
         },
         [&] {
             TKontroler m;
             std::vector<std::string> typy;
             return WczytajProjektF(okf, m, typy) && m.LiczbaScian() == 1;
         }},
        {"the user's own materials, one beyond 100 000", grupa,
         [&] {
             const RecordBuffer material = TMaterial{"Styropian", "0,04", "0,045", "", "0,1", ""}.zakoduj();
             std::string bajty;
             for (int k = 0; k < 100000; ++k) bajty.append(material.bytes().begin(), material.bytes().end());
             Zapisz(grupa, bajty);
         },
         [&] { return ZaDuzy([&] { DodajMaterial(grupa, {"Wełna", "0,035", "0,04", "", "0,1", ""}); }); },
         [&] { return WczytajGrupe(grupa).pozycje.size() == 100000; }},
        {"weather stations, one beyond 128", stacje,
         [&] {
             std::vector<RecordBuffer> rekordy;
             for (int k = 0; k < int(KatalogStacji::MaksLiczbaStacji); ++k) rekordy.push_back(Stacja(k).zakoduj());
             TypedFile(stacje, TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).replaceAll(rekordy);
         },
         [&] { return KatalogStacji(stacje).dodaj(Stacja(500)) == KatalogStacji::WynikDodania::BazaPelna; },
         [&] { return KatalogStacji(stacje).wczytaj().pozycje.size() == KatalogStacji::MaksLiczbaStacji; }},
        {"company data, a name beyond 1 MB", firma,
         [&] { ZapiszPlikFirmy(firma, WczytajPlikFirmy(firma), {"Gdańsk", "Długa 1", "58", "", "Zorza"}); },
         [&] {
             return ZaDuzy([&] {
                 ZapiszPlikFirmy(firma, WczytajPlikFirmy(firma), {"Gdańsk", "Długa 1", "58", "", std::string(MiB, 'Z')});
             });
         },
         [&] { return WczytajPlikFirmy(firma).dane.nazwa == "Zorza"; }},
        {"company data, a long file whose name ends at the bound", firma,
         [&] { Zapisz(firma, doGranicy("Gda\xF1sk\r\n\r\n\r\n\r\n", MiB, "Zorza\r\n") + notatki); },
         [&] {
             const PlikFirmy wczytany = WczytajPlikFirmy(firma);
             DaneFirmy dane = wczytany.dane;
             dane.nazwa += "!";
             return ZaDuzy([&] { ZapiszPlikFirmy(firma, wczytany, dane); });
         },
         [&] { return WczytajPlikFirmy(firma).dane.miejscowosc == "Gdańsk"; }},
        {"business card, a long file whose scale ends at the bound", karta,
         [&] { Zapisz(karta, doGranicy("", MiB, "400\n850\n1\n") + notatki); },
         [&] {
             const PlikParametrowLoga wczytany = WczytajPlikParametrowLoga(karta);
             return ZaDuzy([&] { ZapiszPlikParametrowLoga(karta, wczytany, {400, 850, 1.1}); });
         },
         [&] { return WczytajPlikParametrowLoga(karta).parametry == ParametryLoga{}; }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        // A reader's refusal is an EInOutError of its own words.
        const auto otwiera = [&] {
            try {
                return p.otwiera();
            } catch (const EInOutError&) {
                return false;
            }
        };
        p.wczesniejszy();
        const std::string przed = Bajty(p.plik);
        ASSERT_TRUE(otwiera());
        EXPECT_TRUE(p.zaDuzy());
        EXPECT_TRUE(Bajty(p.plik) == przed); // not printed: up to 16 MB
        EXPECT_TRUE(otwiera());
        fs::remove(p.plik);
        EXPECT_TRUE(fs::is_empty(folder)); // no temporary file left
        komunikaty->takeShown();
    }
}

} // namespace
} // namespace orvik::test
