#include "platform/spreadsheet/LibreOfficeModule.h"

#include "platform/base/ExecutableDir.h"

#include <cstdlib>
#include <dlfcn.h>
#include <system_error>

namespace orvik {
namespace fs = std::filesystem;

namespace {

constexpr const char* ModuleFile = "liborvik-libreoffice.so";

} // namespace

std::vector<fs::path> LibreOfficeModuleCandidates()
{
    const char* named = std::getenv("ORVIK_LIBREOFFICE_MODULE");
    if (named != nullptr && *named != '\0') return {named};
    const fs::path binaries = ExecutableDir();
    std::vector<fs::path> candidates{binaries / ModuleFile, (binaries / ".." / "lib" / "orvik" / ModuleFile).lexically_normal()};
#ifdef ORVIK_BUILD_LIBREOFFICE_MODULE
    candidates.emplace_back(ORVIK_BUILD_LIBREOFFICE_MODULE);
#endif
    return candidates;
}

LibreOfficeFactory LoadLibreOfficeModule(const std::vector<fs::path>& candidates)
{
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) continue;
        // Never closed: UNO keeps its type descriptions and bridges until the process ends.
        void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) continue;
        if (void* factory = ::dlsym(module, LibreOfficeFactoryName)) return reinterpret_cast<LibreOfficeFactory>(factory);
        ::dlclose(module);
    }
    return nullptr;
}

} // namespace orvik
