#pragma once
#include <string>

namespace orvik {

// Only web pages are handed to the desktop: any other scheme (file:, javascript:, mailto:, a
// program's own handler) could open or run something the user never meant to.
bool IsWebAddress(const std::string& url);

} // namespace orvik
