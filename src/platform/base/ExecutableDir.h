#pragma once
#include <filesystem>

namespace orvik {

// The folder of the running program's executable; the working folder when the system does not
// tell it.
std::filesystem::path ExecutableDir();

} // namespace orvik
