#include "platform/base/PlikTekstowy.h"

#include "platform/base/Cp1250.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"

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

void ZapiszLinieTekstu(const std::filesystem::path& plik, const std::vector<std::string>& linie)
{
    std::string zawartosc;
    for (const std::string& linia : linie) zawartosc += Utf8ToCp1250(linia) + "\r\n";
    ReplaceFileSafely(plik, zawartosc);
}

} // namespace orvik
