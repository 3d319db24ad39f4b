#pragma once
// A progressive grey JPEG of `skany` scans that carry no data: a DC scan, then AC scans of the
// whole band over and over. libjpeg takes it with warnings and makes each scan a pass over every
// block, so a large one of many scans holds the decoder for minutes. A picture of a mid grey.
#include <cstdint>
#include <vector>

namespace orvik::test {

inline std::vector<std::uint8_t> PustySkanowyJpeg(unsigned bok, unsigned skany)
{
    std::vector<std::uint8_t> b = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
    b.insert(b.end(), 64, 1); // a quantisation table of ones
    const auto hi = static_cast<std::uint8_t>(bok >> 8), lo = static_cast<std::uint8_t>(bok & 0xFF);
    // Progressive frame of one 8-bit component, sampling 1x1, table 0.
    b.insert(b.end(), {0xFF, 0xC2, 0x00, 0x0B, 0x08, hi, lo, hi, lo, 0x01, 0x01, 0x11, 0x00});
    // DC and AC Huffman tables 0, each of one code of one bit for symbol 0.
    for (std::uint8_t klasa : {0x00, 0x10}) {
        b.insert(b.end(), {0xFF, 0xC4, 0x00, 0x14, klasa, 0x01});
        b.insert(b.end(), 15, 0);
        b.push_back(0x00);
    }
    b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00}); // DC, coefficient 0
    for (unsigned s = 1; s < skany; ++s)
        b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3F, 0x00}); // AC, 1 to 63
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

} // namespace orvik::test
