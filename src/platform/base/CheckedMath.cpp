#include "platform/base/CheckedMath.h"

#include "platform/base/Errors.h"

#include <cmath>

namespace orvik {

double Divide(double numerator, double denominator)
{
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator)) throw EInvalidOp();
        throw EZeroDivide();
    }
    return numerator / denominator;
}

double Sqrt(double value)
{
    if (value < 0 || std::isnan(value)) throw EInvalidOp();
    return std::sqrt(value);
}

double Power(double base, double exponent)
{
    if (std::isnan(base) || std::isnan(exponent)) throw EInvalidOp();
    if (exponent == 0) return 1;
    if (base == 0) {
        if (exponent < 0) throw EZeroDivide();
        return 0;
    }
    if (base < 0 && std::trunc(exponent) != exponent) throw EInvalidOp();
    return std::pow(base, exponent);
}

} // namespace orvik
