#include "platform/base/PlikTekstowy.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"

#include <algorithm>
#include <cstdint>

namespace orvik {

std::optional<std::vector<std::string>> WczytajLinieTekstu(const std::filesystem::path& plik)
{
    // A few lines of settings: anything larger is no such file.
    constexpr std::uintmax_t najwiecejBajtow = 1 << 20;
    std::error_code blad;
    if (std::filesystem::status(plik, blad).type() == std::filesystem::file_type::not_found) return std::nullopt;
    const std::vector<std::uint8_t> bajty = ReadRegularFile(plik, najwiecejBajtow);
    const std::string zawartosc(bajty.begin(), bajty.end());

    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    while (poczatek < zawartosc.size()) {
        std::size_t koniec = zawartosc.find('\n', poczatek);
        if (koniec == std::string::npos) koniec = zawartosc.size();
        std::size_t dlugosc = koniec - poczatek;
        if (dlugosc > 0 && zawartosc[poczatek + dlugosc - 1] == '\r') --dlugosc;
        linie.push_back(Cp1250FieldToUtf8(std::string_view(zawartosc).substr(poczatek, dlugosc)));
        poczatek = koniec + 1;
    }
    return linie;
}

namespace {

// Whether the file is a regular file holding exactly these bytes; anything it cannot tell is no.
bool MaJuzTresc(const std::filesystem::path& plik, const std::string& zawartosc)
{
    try {
        const std::vector<std::uint8_t> bajty = ReadRegularFile(plik, zawartosc.size());
        return std::equal(bajty.begin(), bajty.end(), zawartosc.begin(), zawartosc.end());
    } catch (const EInOutError&) {
        return false;
    }
}

} // namespace

void ZapiszLinieTekstu(const std::filesystem::path& plik, const std::vector<std::string>& linie)
{
    std::string zawartosc;
    for (const std::string& linia : linie) zawartosc += Utf8ToCp1250(linia) + "\r\n";
    // The windows store their settings at every end, mostly unchanged: a file that already holds
    // them is not replaced, which spares the flushes to disk.
    if (MaJuzTresc(plik, zawartosc)) return;
    ReplaceFileSafely(plik, zawartosc);
}

} // namespace orvik
