#pragma once
// The header values of a result page, by what they show: the slot table lists their labels in
// this order (opaque pages U0, λ, tw, tz; window pages U0, a0, l0, tw, tz).
#include "calc/PrzegrodyDoOptymalizacji.h"

#include <cstddef>

namespace orvik {

enum class WartoscPrzegrody { U0, Lambda, Tw, Tz };
enum class WartoscOkna { U0, A0, L0, Tw, Tz };

inline NazwaEtykiety Etykieta(const StronaWynikow& strona, WartoscPrzegrody wartosc)
{
    return strona.wartosci.at(static_cast<std::size_t>(wartosc));
}

inline NazwaEtykiety Etykieta(const StronaWynikow& strona, WartoscOkna wartosc)
{
    return strona.wartosci.at(static_cast<std::size_t>(wartosc));
}

} // namespace orvik
