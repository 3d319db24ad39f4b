#include "optim/obliczenia/OszczednoscCiepla.h"

#include "optim/obliczenia/LiczbyWynikow.h"

namespace orvik {

float OszczednoscNaU(std::int32_t tw, std::int32_t tz, float sd, float om, float oz)
{
    const double dt = static_cast<double>(tw) - tz;
    return Pojedyncza(1.2e-5 * (dt * om + 7.2 * sd * oz));
}

} // namespace orvik
