#pragma once
// What a better partition saves a year, priced with the two parts of the heat price.
#include <cstdint>

namespace orvik {

// The fixed part Om [zł/(MW·month)] and the variable part Oz [zł/GJ] of the heat price. A
// calculation asks for them after the degree days, the fixed part first: with no heat power known
// the first asks the user.
class CzesciCenyCiepla {
public:
    virtual ~CzesciCenyCiepla() = default;
    virtual float czescStala() = 0;
    virtual float czescZmienna() = 0;
};

// Z, the annual saving per m² and per W/(m²·K) of lower U [zł]: the saved power charge
// (ΔU·Δt watts, 10⁻⁶ MW per W, 12 months) plus the saved energy charge (8,64·10⁻⁵ GJ per W·day),
// held in single precision. Raises EInvalidOp when a single cannot hold it.
float OszczednoscNaU(std::int32_t tw, std::int32_t tz, float sd, float om, float oz);

} // namespace orvik
