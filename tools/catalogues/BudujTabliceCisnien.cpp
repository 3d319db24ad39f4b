// Builds the shipped saturation-pressure table cis.dta:
//   orvik-build-pressures cis.dta
// 55 little-endian doubles [Pa], one per degree from -24 to +30 °C, from the saturation pressure
// of water vapour of PN-EN ISO 13788 (annex E):
//   θ >= 0 °C (over water): p = 610,5 · exp(17,269 · θ / (237,3 + θ))
//   θ <  0 °C (over ice):   p = 610,5 · exp(21,875 · θ / (265,5 + θ))
#include "auxiliary/dane/TablicaCisnien.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/TypedFile.h"

#include <cmath>
#include <iostream>
#include <vector>

using namespace orvik;

namespace {

double CisnienieNasyceniaIso13788(double theta)
{
    if (theta >= 0) return 610.5 * std::exp(17.269 * theta / (237.3 + theta));
    return 610.5 * std::exp(21.875 * theta / (265.5 + theta));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: orvik-build-pressures cis.dta\n";
        return 2;
    }
    try {
        std::vector<RecordBuffer> rekordy;
        for (int t = NajnizszaTemperaturaTablicy; t <= NajwyzszaTemperaturaTablicy; ++t) {
            RecordBuffer rekord(sizeof(double));
            rekord.putF64(0, CisnienieNasyceniaIso13788(t));
            rekordy.push_back(rekord);
        }
        TypedFile(argv[1], sizeof(double), rekordy.size()).replaceAll(rekordy);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
