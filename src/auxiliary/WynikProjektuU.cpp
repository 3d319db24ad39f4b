#include "auxiliary/WynikProjektuU.h"

#include "platform/base/Errors.h"
#include "platform/base/TypedFile.h"

namespace orvik {

const FileDialogOptions OtwarcieProjektuU{"ORVIK - otwórz projekt z pliku", "ORVIK U (*.oku)|*.oku", "oku", "", ""};

std::optional<std::string> WczytajWynikProjektuU(const std::filesystem::path& plik)
{
    try {
        std::error_code blad;
        if (!std::filesystem::is_regular_file(plik, blad)) return std::nullopt;
        // Only the first record's worth of bytes is read, whatever the file's size.
        const TypedFile projekt(plik, RozmiarNajstarszegoProjektuU);
        if (projekt.recordCount() == 0) return std::nullopt;
        return projekt.read(0).getString(PolozenieWynikuU, PojemnoscWynikuU);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

} // namespace orvik
