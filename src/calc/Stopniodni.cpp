#include "calc/Stopniodni.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/PolaOkna.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <limits>

namespace orvik {

using namespace velu1;

KomorkiStacji KomorkiStacjiOkna(const PolaOkna& okno)
{
    KomorkiStacji komorki;
    for (int m = 0; m < 12; ++m)
        for (int wiersz = 0; wiersz < 2; ++wiersz) komorki[m][wiersz] = okno.komorka(StringGrid1, m, wiersz);
    return komorki;
}

std::optional<KomorkaStacji> PierwszaBlednaKomorkaStacji(const KomorkiStacji& komorki)
{
    for (int m = 0; m < static_cast<int>(komorki.size()); ++m) {
        double te = 0;
        if (!TryStrToFloat(komorki[static_cast<std::size_t>(m)][0], te)) return KomorkaStacji{m, 0};
    }
    for (int m = 0; m < static_cast<int>(komorki.size()); ++m) {
        std::int32_t ld = 0;
        if (!TryStrToInt(komorki[static_cast<std::size_t>(m)][1], ld)) return KomorkaStacji{m, 1};
    }
    return std::nullopt;
}

float ObliczStopniodni(const KomorkiStacji& komorki, std::int32_t tw)
{
    float suma = 0;
    for (const auto& miesiac : komorki) {
        const double te = StrToFloat(miesiac[0]);
        const double ld = StrToFloat(miesiac[1]);
        suma = Single(suma + ld * (tw - te));
    }
    return suma;
}

float ObliczStopniodniZProgiem(const KomorkiStacji& komorki, std::int32_t tw, std::int32_t t)
{
    float suma = 0;
    for (const auto& miesiac : komorki) {
        const double te = std::max(StrToFloat(miesiac[0]), static_cast<double>(t));
        const double ld = StrToFloat(miesiac[1]);
        suma = Single(suma + ld * (tw - te));
    }
    return suma;
}

std::int32_t ObliczDniOgrzewania(const KomorkiStacji& komorki)
{
    std::int64_t dni = 0;
    for (const auto& miesiac : komorki) dni += StrToInt(miesiac[1]);
    if (dni > std::numeric_limits<std::int32_t>::max() || dni < std::numeric_limits<std::int32_t>::min())
        throw EIntOverflow();
    return static_cast<std::int32_t>(dni);
}

} // namespace orvik
