#include "auxiliary/dane/WynikProjektuU.h"

#include "platform/base/Errors.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"

#include <cstdint>
#include <vector>

namespace orvik {

const FileDialogOptions OtwarcieProjektuU{"ORVIK - otwórz projekt z pliku", "ORVIK U (*.oku)|*.oku", "oku", "", ""};

std::optional<std::string> WczytajWynikProjektuU(const std::filesystem::path& plik)
{
    try {
        // The first record of the oldest layout's size holds the result in every layout.
        std::vector<std::uint8_t> bajty = ReadRegularFilePrefix(plik, RozmiarNajstarszegoProjektuU);
        if (bajty.size() < RozmiarNajstarszegoProjektuU) return std::nullopt;
        return RecordBuffer(std::move(bajty)).getString(PolozenieWynikuU, PojemnoscWynikuU);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

} // namespace orvik
