#include "auxiliary/AdresStrony.h"

#include <fstream>

namespace orvik {

std::string WczytajAdresZPliku(const std::string& sciezka, const std::string& adresWbudowany)
{
    std::ifstream plik(sciezka);
    std::string linia;
    if (!plik || !std::getline(plik, linia)) return adresWbudowany;
    // A file written on Windows ends its lines with CR LF.
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    return linia.empty() ? adresWbudowany : linia;
}

} // namespace orvik
