#pragma once
// The largest U [W/(m²·K)] the thermo-modernisation requirements allow after the works, per kind
// of optimised partition. Constants of the law, not user input.
#include <array>
#include <cstddef>

namespace orvik {

enum class RodzajUMax : std::size_t {
    ScianaZewnetrzna,
    OknoLubDrzwi,
    Dach,
    StropNadPrzejazdem,
    StropNadPiwnica,
    ScianaPiwnicy,
    PodlogaPiwnicy,
};

inline constexpr std::array<double, 7> uMaxPrzegrod = {0.25, 1.9, 0.22, 0.22, 0.5, 0.25, 0.5};

constexpr double UMax(RodzajUMax rodzaj) { return uMaxPrzegrod[static_cast<std::size_t>(rodzaj)]; }

} // namespace orvik
