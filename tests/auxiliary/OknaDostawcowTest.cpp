#include "support/OknoTest.h"

#include "auxiliary/okna/BASTERIN.h"
#include "auxiliary/okna/KERVA.h"
#include "auxiliary/okna/TZ.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace orvik::test {
namespace {

// What a vendor window gives the test: its address file, its built-in address, and the button
// that opens the page.
struct Dostawca {
    const char* plik;
    const char* adresWbudowany;
    std::function<TBitBtn*()> utworz;
};

// The window, shown so that the user can click its button.
template <typename T>
TBitBtn* Pokaz()
{
    T* okno = Application->CreateForm<T>();
    okno->Show();
    return okno->BitBtn1;
}

const Dostawca dostawcy[] = {
    {"kerva.dta", "https://www.example.com/kerva", Pokaz<TForm34>},
    {"bast.dta", "https://www.example.com/basterin", Pokaz<TForm35>},
    {"tz.dta", "https://www.example.com/tz", Pokaz<TForm36>},
};

// The file's bytes (none: no file) and the address opened; "" stands for the built-in one.
struct Plik {
    const char* opis;
    std::optional<std::string> tresc;
    std::string adres;
};

const Plik pliki[] = {
    {"missing file", std::nullopt, ""},
    {"empty file", "", ""},
    {"empty first line", "\nhttps://www.example.org/druga-linia\n", ""},
    {"first line of blanks", "   \nhttps://www.example.org/druga-linia\n", "   "},
    {"address line", "https://www.example.org/strona\nreszta\n", "https://www.example.org/strona"},
    {"address line ended by CR LF", "https://www.example.org/strona\r\nreszta\r\n", "https://www.example.org/strona"},
    {"address without a line end", "https://www.example.org/strona", "https://www.example.org/strona"},
};

using OknaDostawcowTest = OknoTest;

TEST_F(OknaDostawcowTest, TheButtonOpensTheFirstLineOfTheAddressFileOrTheBuiltInAddress)
{
    for (const Dostawca& dostawca : dostawcy) {
        TBitBtn* przycisk = dostawca.utworz();
        for (const Plik& plik : pliki) {
            SCOPED_TRACE(std::string(dostawca.plik) + ": " + plik.opis);
            std::filesystem::remove(katalog / dostawca.plik);
            if (plik.tresc) Zapisz(dostawca.plik, *plik.tresc);
            const std::string adres = plik.adres.empty() ? dostawca.adresWbudowany : plik.adres;

            const std::size_t przed = services.shell->calls().size();
            przycisk->UserClick();
            const auto wywolania = services.shell->calls();
            ASSERT_EQ(wywolania.size(), przed + 1);
            EXPECT_EQ(wywolania.back(), "openUrl " + adres);
        }
    }
}

TEST_F(OknaDostawcowTest, AnUnreadableAddressFileGivesTheBuiltInAddress)
{
    std::filesystem::create_directory(katalog / "tz.dta");
    const TForm36* okno = Application->CreateForm<TForm36>();

    EXPECT_EQ(okno->WczytajAdresStrony(), "https://www.example.com/tz");
}

TEST_F(OknaDostawcowTest, TheTechnicalSummaryOpensTheLocalPage)
{
    TForm35* okno = Application->CreateForm<TForm35>();
    okno->Show();

    okno->BitBtn2->UserClick();

    const auto wywolania = services.shell->calls();
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0], "openLocalPage " + (katalog / "BASTERIN.htm").string());
}

} // namespace
} // namespace orvik::test
