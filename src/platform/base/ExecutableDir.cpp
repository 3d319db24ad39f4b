#include "platform/base/ExecutableDir.h"

#include <system_error>

namespace orvik {

std::filesystem::path ExecutableDir()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

} // namespace orvik
