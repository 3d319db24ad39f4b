#pragma once
// The U-value calculator's constant tables, kept as 32-bit floats as the calculator has always
// held them, and the clamped lookup that reads them.
#include <array>
#include <cstddef>

namespace orvik {

// Heat-flow direction through an air layer, numbered as the layer codes' lookups use it.
enum class KierunekStrumienia { WGore = 1, Poziomy = 2, WDol = 3 };

// R of an unventilated air layer [m²·K/W] by its thickness d [m].
float OporWarstwyPowietrza(KierunekStrumienia kierunek, double d);

// Ground resistances: floor zone II by the height above ground water Z and by the zone width B,
// a wall against the ground by its depth H [m].
float OporGruntuZ(double z);
float OporGruntuB(double b);
float OporGruntuH(double h);

// Linear-bridge additions [W/(m²·K)]. Vertical elements: floors crossing the insulation 0..2,
// walls crossed 0..2, space volume class 0 (<= 100 m³) or 1. Horizontal: a heavy floor by the
// sides in contact with the outside, item 0..3 for 1..4. Openings: the element's area class 0..4.
// An index outside the table raises std::out_of_range.
float DodatekElementowPionowych(int stropy, int sciany, int kubatura);
float DodatekElementowPoziomych(int boki);
float DodatekOtworow(int klasaPowierzchni);

// Ascending xs with their ys: at or below the first x the first y, at or above the last x the last
// y, otherwise straight between the neighbours with the slope first held as a 32-bit float.
template <std::size_t N>
float WartoscZTablicy(const std::array<float, N>& xs, const std::array<float, N>& ys, double x)
{
    if (x <= xs[0]) return ys[0];
    if (x >= xs[N - 1]) return ys[N - 1];
    std::size_t i = 1;
    while (x > xs[i]) ++i;
    if (x == xs[i]) return ys[i];
    const float nachylenie = (static_cast<double>(ys[i]) - ys[i - 1]) / (static_cast<double>(xs[i]) - xs[i - 1]);
    return static_cast<float>(ys[i - 1] + (x - xs[i - 1]) * nachylenie);
}

} // namespace orvik
