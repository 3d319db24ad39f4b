#include "optim/obliczenia/LiczbyWynikow.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <cmath>
#include <limits>

namespace orvik {

float Pojedyncza(double wartosc)
{
    if (!std::isfinite(wartosc) || std::fabs(wartosc) > std::numeric_limits<float>::max()) throw EInvalidOp();
    return Single(wartosc);
}

std::string TekstLiczby(std::string_view wzorzec, double wartosc)
{
    if (!std::isfinite(wartosc)) throw EInvalidOp();
    return FormatFloat(wzorzec, wartosc);
}

} // namespace orvik
