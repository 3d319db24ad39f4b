#pragma once
// The optimisation's numbers on their way to a result page: intermediate values held as singles,
// shown in output patterns, and never an infinity or NaN; such a value is an invalid operation.
#include <string>
#include <string_view>

namespace orvik {

// A value as a single holds it; one a single cannot hold (or not a number) raises EInvalidOp.
float Pojedyncza(double wartosc);

// The value in the output pattern ("0.00"); a value that is not finite raises EInvalidOp.
std::string TekstLiczby(std::string_view wzorzec, double wartosc);

} // namespace orvik
