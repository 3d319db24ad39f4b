#include "auxiliary/dane/SredniU.h"

#include "platform/base/Numbers.h"

#include <cmath>

namespace orvik {

namespace {

const std::string ZeroU = "0,00";

// A value as the calculator holds it; one that is no number, or does not fit 32 bits, is 0.
float Wartosc(const std::string& tekst)
{
    double wartosc = 0;
    if (!TryStrToFloat(tekst, wartosc)) return 0;
    const float pojedyncza = Single(wartosc);
    return std::isfinite(pojedyncza) ? pojedyncza : 0;
}

} // namespace

std::string SredniU(const std::vector<CzescPrzegrody>& czesci)
{
    long double sumaFU = 0;
    long double sumaF = 0;
    for (const CzescPrzegrody& czesc : czesci) {
        const float f = Wartosc(czesc.f);
        const float u = Wartosc(czesc.u);
        sumaFU += static_cast<long double>(f) * u;
        sumaF += f;
    }
    if (sumaF == 0) return ZeroU;
    const float srednia = static_cast<float>(sumaFU / sumaF);
    if (!std::isfinite(srednia)) return ZeroU;
    return FormatFloat("0.00", srednia);
}

} // namespace orvik
