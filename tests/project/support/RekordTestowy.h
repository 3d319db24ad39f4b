#pragma once
// Small writers the project tests share: texts and integers put into a record's bytes as the
// published encodings lay them out, a file written with exact bytes, and the tagged windows with
// the values the real controls keep.
#include "OknaWPamieci.h"
#include "WzorzecRekordu.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orvik::wzorzec {

inline void Tekst(std::vector<std::uint8_t>& rekord, std::size_t offset, const std::string& cp1250)
{
    rekord[offset] = static_cast<std::uint8_t>(cp1250.size());
    std::copy(cp1250.begin(), cp1250.end(), rekord.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

inline void I32(std::vector<std::uint8_t>& rekord, std::size_t offset, std::int32_t v)
{
    for (std::size_t k = 0; k < 4; ++k)
        rekord[offset + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k));
}

inline std::string ZapiszPlik(const std::filesystem::path& sciezka, const std::vector<std::uint8_t>& bajty)
{
    std::ofstream(sciezka, std::ios::binary).write(reinterpret_cast<const char*>(bajty.data()),
                                                   static_cast<std::streamsize>(bajty.size()));
    return sciezka.string();
}

// The tagged windows with what the real controls keep: a date that fits the mask (with the Polish
// notation's separator), a heating mode and a fuel among their items.
inline OknaWPamieci OtagowaneOkna()
{
    OknaWPamieci okna = OknaTestowe();
    okna.teksty[{Forma::Form1, "MaskEdit1"}] = "12.03.05";
    okna.indeksy[{Forma::Form1, "RadioGroup1"}] = 1;
    okna.indeksy[{Forma::Form1, "ComboBox4"}] = 3;
    return okna;
}

} // namespace orvik::wzorzec
