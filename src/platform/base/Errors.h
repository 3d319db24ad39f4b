#pragma once
// The typed errors of the program's arithmetic, conversions and files. Their messages are
// Polish UTF-8 texts meant for the user: the default handler shows them as they are.
#include <stdexcept>
#include <string>

namespace orvik {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number of the required kind.
class EConvertError : public Error {
public:
    using Error::Error;
};

// A non-zero value divided by zero: the calculations' guard turns it into its own message.
class EZeroDivide : public Error {
public:
    EZeroDivide() : Error("Dzielenie zmiennoprzecinkowe przez zero") {}
};

// 0/0, the root or a fractional power of a negative, a non-finite value where a number is needed.
class EInvalidOp : public Error {
public:
    EInvalidOp() : Error("Nieprawidłowa operacja zmiennoprzecinkowa") {}
};

// A whole-number result outside 32 bits.
class EIntOverflow : public Error {
public:
    EIntOverflow() : Error("Przepełnienie liczby całkowitej") {}
};

// A file that cannot be opened, read or written.
class EInOutError : public Error {
public:
    using Error::Error;
};

} // namespace orvik
