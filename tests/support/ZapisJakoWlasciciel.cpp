#include "support/ZapisJakoWlasciciel.h"

#include <cerrno>
#include <sys/stat.h>

namespace orvik::testy {

detail::SaveCalls ZapisJakoWlasciciel()
{
    detail::SaveCalls wywolania = detail::SystemSaveCalls();
    wywolania.mayWrite = [](const std::filesystem::path& sciezka) {
        struct stat stan {};
        if (::stat(sciezka.c_str(), &stan) != 0) return errno;
        return (stan.st_mode & S_IWUSR) ? 0 : EACCES;
    };
    return wywolania;
}

} // namespace orvik::testy
