#include "auxiliary/dane/WynikProjektuU.h"

#include "auxiliary/dane/DaneProjektuU.h"
#include "auxiliary/dane/ProjektU.h"

#include <optional>

namespace orvik {

const FileDialogOptions OtwarcieProjektuU{"ORVIK - otwórz projekt z pliku", "ORVIK U (*.oku)|*.oku", "oku", "", ""};

std::variant<std::string, BrakUProjektu> UProjektu(const std::filesystem::path& plik)
{
    // Uk does not depend on the pressure table: only the condensation check reads it.
    const TablicaCisnien cisnienia{};
    const std::optional<TProjektU> projekt = CzytajPlikProjektuU(plik);
    if (!projekt || WartoscProjektuPozaZakresem(*projekt, cisnienia)) return BrakUProjektu::PlikUszkodzony;
    DaneU dane = DaneUProjektu(*projekt);
    const std::variant<BladDanychU, WynikU> wynik = ObliczU(dane, cisnienia);
    if (const auto* obliczony = std::get_if<WynikU>(&wynik)) return obliczony->tekstUk;
    return BrakUProjektu::NieObliczony;
}

} // namespace orvik
