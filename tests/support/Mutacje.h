#pragma once
// Seeded damage to a sound catalogue's bytes, one to six changes: a byte changed or one bit of it
// flipped, the file cut short or lengthened with random bytes.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace orvik::test {

inline std::vector<std::uint8_t> Uszkodzony(std::vector<std::uint8_t> bajty, std::mt19937& losowe)
{
    auto los = [&losowe](std::size_t n) { return static_cast<std::size_t>(losowe() % n); };
    for (std::size_t zmiana = 1 + los(6); zmiana > 0; --zmiana) {
        switch (los(4)) {
        case 0: bajty[los(bajty.size())] = static_cast<std::uint8_t>(losowe()); break;
        case 1: bajty[los(bajty.size())] ^= static_cast<std::uint8_t>(1u << los(8)); break;
        case 2: bajty.resize(std::max<std::size_t>(1, los(bajty.size() + 1))); break;
        default: bajty.resize(bajty.size() + los(200), static_cast<std::uint8_t>(losowe())); break;
        }
    }
    return bajty;
}

} // namespace orvik::test
