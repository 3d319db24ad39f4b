#pragma once
// Saves as an ordinary user sees them: the owner's write bit decides whether a file or folder may be
// written, whoever runs the tests (root may write anything, and CI runs as root).
#include "platform/base/SafeReplace.h"

namespace orvik::testy {

detail::SaveCalls ZapisJakoWlasciciel();

// For a test's scope, every save of the program goes by the owner's write bit.
class ZapisyJakoWlasciciel {
public:
    ZapisyJakoWlasciciel() : zastepstwo_(ZapisJakoWlasciciel()) {}

private:
    detail::ScopedSaveCalls zastepstwo_;
};

} // namespace orvik::testy
