#pragma once
// The reason a file operation failed, in the user's language: the C library's own texts follow
// the process's locale, which is not Polish on most systems the program runs on.
#include <string>

namespace orvik {

// Polish text for an errno value, without a full stop; one the program does not expect names its
// number.
std::string OpisBleduSystemu(int numerBledu);

} // namespace orvik
