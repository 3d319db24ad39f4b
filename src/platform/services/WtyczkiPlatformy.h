#pragma once
// The platforms Qt can start: the keys of the platform plugins it would find ("xcb", "wayland",
// "offscreen"), read from the plugins' own descriptions without loading them, before Qt starts;
// Qt starting after it does not read them again.
#include <set>
#include <string>

namespace orvik {

// Lower case. Qt looks in `katalog` first (its platform plugin path, when not empty), then in the
// "platforms" folder of each of its plugin folders (QT_PLUGIN_PATH, its own, the program's).
std::set<std::string> KluczeWtyczekPlatformy(const std::string& katalog);

} // namespace orvik
