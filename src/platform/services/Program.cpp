#include "platform/services/Program.h"

#include <filesystem>

namespace orvik {

std::string katalogProgramu;
std::vector<std::string> argumentyProgramu;

std::string PlikProgramu(const std::string& nazwa)
{
    return (std::filesystem::path(katalogProgramu) / nazwa).string();
}

} // namespace orvik
