#include "auxiliary/WynikProjektuU.h"

#include "platform/base/Errors.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"

#include <cstdint>
#include <vector>

namespace orvik {

const FileDialogOptions OtwarcieProjektuU{"ORVIK - otwórz projekt z pliku", "ORVIK U (*.oku)|*.oku", "oku", "", ""};

std::optional<std::string> WczytajWynikProjektuU(const std::filesystem::path& plik)
{
    // The newest layout is the largest; a longer file is no project of the calculator.
    constexpr std::uintmax_t najwiekszyProjekt = 65628;
    try {
        std::vector<std::uint8_t> bajty = ReadRegularFile(plik, najwiekszyProjekt);
        if (bajty.size() < RozmiarNajstarszegoProjektuU) return std::nullopt;
        // Only the oldest layout's bytes count, whatever the file's layout.
        bajty.resize(RozmiarNajstarszegoProjektuU);
        return RecordBuffer(std::move(bajty)).getString(PolozenieWynikuU, PojemnoscWynikuU);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

} // namespace orvik
