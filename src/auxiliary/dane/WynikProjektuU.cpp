#include "auxiliary/dane/WynikProjektuU.h"

#include "auxiliary/dane/ProjektU.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"

#include <optional>

namespace orvik {

std::variant<std::string, BrakUProjektu> UProjektu(const std::filesystem::path& plik)
{
    const std::optional<TProjektU> projekt = CzytajPlikProjektuU(plik);
    if (!projekt) return BrakUProjektu::PlikUszkodzony;
    const std::string u = TekstWynikuU(*projekt);
    if (!WynikUObliczony(u)) return BrakUProjektu::BezWyniku;
    // The reader has passed the text as a number; one outside the range is no partition's U.
    if (double wartosc = 0; !TryStrToFloat(u, wartosc) || !ZakresU.obejmuje(wartosc)) return BrakUProjektu::PozaZakresem;
    return u;
}

} // namespace orvik
