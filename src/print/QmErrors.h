#pragma once
// The print library's errors: exceptions with English texts, and the message box its components
// show their configuration errors in.
#include "platform/base/Errors.h"

#include <string>
#include <string_view>

namespace orvik {

// An index outside a list (a pool, a list of comma items).
class EQmListError : public Error {
public:
    explicit EQmListError(int index) : Error("List index out of bounds (" + std::to_string(index) + ")") {}
};

// A stream that does not hold what is read from it.
class EQmReadError : public Error {
public:
    EQmReadError() : Error("Stream read error") {}
};

// A printer that is not there.
class EQmPrinterError : public Error {
public:
    using Error::Error;
};

// A plain box with an OK button.
void ShowQmMessage(std::string_view text);
// A plain box with an OK button: senderClassName + " Error!", an empty line, then the text.
void ShowQmError(std::string_view senderClassName, std::string_view message);

// The barrier of the library's widgets: an exception that leaves a user's event handler (or the
// library's own reaction to the event) is shown in a box and never unwinds into Qt.
void ShowQmException() noexcept;
template <typename F>
void QmGuarded(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        ShowQmException();
    }
}

} // namespace orvik
