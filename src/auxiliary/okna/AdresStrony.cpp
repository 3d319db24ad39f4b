#include "auxiliary/okna/AdresStrony.h"

#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"

#include <cstdint>
#include <vector>

namespace orvik {

std::string WczytajAdresZPliku(const std::string& sciezka, const std::string& adresWbudowany)
{
    // A web address is one short line.
    constexpr std::uintmax_t najwiecejBajtow = 4096;
    std::string tresc;
    try {
        const std::vector<std::uint8_t> bajty = ReadRegularFile(sciezka, najwiecejBajtow);
        tresc.assign(bajty.begin(), bajty.end());
    } catch (const EInOutError&) {
        return adresWbudowany;
    }
    std::string linia = tresc.substr(0, tresc.find('\n'));
    // A file written on Windows ends its lines with CR LF.
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    return linia.empty() ? adresWbudowany : linia;
}

} // namespace orvik
