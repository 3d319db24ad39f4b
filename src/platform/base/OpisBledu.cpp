#include "platform/base/OpisBledu.h"

#include <cerrno>

namespace orvik {

std::string OpisBleduSystemu(int numerBledu)
{
    switch (numerBledu) {
    case ENOENT: return "nie ma takiego pliku ani folderu";
    case EACCES:
    case EPERM: return "brak uprawnień";
    case EROFS: return "dysk jest tylko do odczytu";
    case ENOSPC: return "brak miejsca na dysku";
    case EDQUOT: return "przekroczony przydział miejsca na dysku";
    case EFBIG: return "plik jest za duży";
    case EISDIR: return "to jest folder";
    case ENOTDIR: return "część ścieżki nie jest folderem";
    case ENAMETOOLONG: return "nazwa jest za długa";
    case ELOOP: return "za wiele dowiązań symbolicznych";
    case EIO: return "błąd odczytu lub zapisu urządzenia";
    case EMFILE:
    case ENFILE: return "za wiele otwartych plików";
    case EBUSY:
    case ETXTBSY: return "plik jest zajęty";
    case EXDEV: return "plik i jego folder leżą na różnych dyskach";
    case EINVAL: return "nieprawidłowa operacja na pliku";
    case ENXIO:
    case ENODEV: return "nie ma takiego urządzenia";
    }
    return "błąd systemu nr " + std::to_string(numerBledu);
}

} // namespace orvik
