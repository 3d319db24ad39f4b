#include "platform/ui/Guard.h"

#include "platform/base/Errors.h"
#include "platform/ui/Application.h"

#include <cstdio>
#include <exception>

namespace orvik {

void HandleCurrentException() noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        if (Application) Application->HandleException(e);
        else std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        const Error unknown("Nieznany błąd programu");
        if (Application) Application->HandleException(unknown);
        else std::fprintf(stderr, "%s\n", unknown.what());
    }
}

} // namespace orvik
