#include "auxiliary/dane/WynikProjektuU.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"
#include "platform/base/Zakresy.h"

#include <cstdint>
#include <vector>

namespace orvik {

const FileDialogOptions OtwarcieProjektuU{"ORVIK - otwórz projekt z pliku", "ORVIK U (*.oku)|*.oku", "oku", "", ""};

std::variant<std::string, BrakUProjektu> UProjektu(const std::filesystem::path& plik)
{
    std::string u;
    try {
        // The first record of the oldest layout's size holds the result in every layout.
        std::vector<std::uint8_t> bajty = ReadRegularFilePrefix(plik, RozmiarNajstarszegoProjektuU);
        if (bajty.size() < RozmiarNajstarszegoProjektuU) return BrakUProjektu::PlikUszkodzony;
        u = RecordBuffer(std::move(bajty)).getString(PolozenieWynikuU, PojemnoscWynikuU);
    } catch (const EInOutError&) {
        return BrakUProjektu::PlikUszkodzony;
    }
    double wartosc = 0;
    if (!TryStrToFloat(u, wartosc)) return BrakUProjektu::NieLiczba;
    if (!ZakresU.obejmuje(wartosc)) return BrakUProjektu::PozaZakresem;
    return u;
}

} // namespace orvik
