#pragma once
// Arithmetic that fails the way the calculations expect: C++ would quietly give inf or NaN,
// while a division by zero has to reach the OBLICZ guard as its own error.
namespace orvik {

// x / 0 with x != 0 raises EZeroDivide; 0 / 0 raises EInvalidOp.
double Divide(double numerator, double denominator);

// The root of a negative raises EInvalidOp.
double Sqrt(double value);

// base ^ exponent. A whole exponent is taken as repeated multiplication (so a negative base is
// allowed); a negative base with a fractional exponent raises EInvalidOp, 0 to a negative
// power raises EZeroDivide.
double Power(double base, double exponent);

} // namespace orvik
