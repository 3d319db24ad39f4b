#pragma once
// The typed errors of the program's arithmetic, conversions and files. Their messages are
// Polish UTF-8 texts meant for the user: the default handler shows them as they are.
#include "platform/base/NazwaKontrolki.h"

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

// A field's text that a calculation needs as a number: the error keeps the field's name, so that
// the window can name the field to the user and put the focus on it.
class EFieldConvertError : public EConvertError {
public:
    EFieldConvertError(NazwaPola field, const std::string& message) : EConvertError(message), field_(field) {}
    NazwaPola field() const { return field_; }

private:
    NazwaPola field_;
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

// A result too large for any number a field can show (1e308 times ten).
class EOverflow : public Error {
public:
    EOverflow() : Error("Przepełnienie zmiennoprzecinkowe") {}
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
