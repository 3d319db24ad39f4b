#include "platform/base/PlikTekstowy.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/base/SafeReplace.h"

#include <fstream>
#include <iterator>

namespace orvik {

std::optional<std::vector<std::string>> WczytajLinieTekstu(const std::filesystem::path& plik)
{
    std::error_code blad;
    if (!std::filesystem::is_regular_file(plik, blad)) return std::nullopt;
    std::ifstream strumien(plik, std::ios::binary);
    if (!strumien) throw EInOutError("Nie można otworzyć pliku " + plik.string());
    const std::string zawartosc{std::istreambuf_iterator<char>(strumien), std::istreambuf_iterator<char>()};
    if (strumien.bad()) throw EInOutError("Błąd odczytu pliku " + plik.string());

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
