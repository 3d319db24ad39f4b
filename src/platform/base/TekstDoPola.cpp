#include "platform/base/TekstDoPola.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Numbers.h"

#include <cstdint>

namespace orvik {
namespace {

// Whether both number readers take `krotszy` as they take `tekst`: the same real, and a whole
// number exactly when `tekst` is one, of the same value.
bool TaSamaLiczba(std::string_view tekst, double wartosc, const std::string& krotszy, RodzajPola rodzaj)
{
    double inna = 0;
    if (!TryStrToFloat(krotszy, inna) || inna != wartosc) return false;
    if (rodzaj != RodzajPola::Calkowita) return true;
    std::int32_t calkowita = 0, innaCalkowita = 0;
    const bool jestCalkowita = TryStrToInt(tekst, calkowita);
    return jestCalkowita == TryStrToInt(krotszy, innaCalkowita) && calkowita == innaCalkowita;
}

} // namespace

std::optional<std::string> TekstDoPola(std::string_view tekst, std::size_t pojemnosc, RodzajPola rodzaj)
{
    const std::string bajty = Utf8ToCp1250(tekst);
    if (bajty.size() <= pojemnosc) return std::string(tekst);
    if (rodzaj == RodzajPola::Tekst) return Cp1250ToUtf8(bajty.substr(0, pojemnosc));

    double wartosc = 0;
    if (!TryStrToFloat(tekst, wartosc)) {
        const std::string uciety = Cp1250ToUtf8(bajty.substr(0, pojemnosc));
        double liczba = 0;
        if (TryStrToFloat(uciety, liczba)) return std::nullopt;
        return uciety;
    }
    for (const std::string& krotszy : {FloatToStr(wartosc), FloatToStrExponent(wartosc)})
        if (krotszy.size() <= pojemnosc && TaSamaLiczba(tekst, wartosc, krotszy, rodzaj)) return krotszy;
    return std::nullopt;
}

} // namespace orvik
