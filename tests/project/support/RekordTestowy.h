#pragma once
// Small writers the project tests share: texts and integers put into a record's bytes as the
// published encodings lay them out, a file written with exact bytes, and the tagged windows with
// the values the real controls keep.
#include "OknaWPamieci.h"
#include "WzorzecRekordu.h"

#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"
#include "project/PolaProjektu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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

// The tags of the fields `zakres` gives a range for made numbers within it where they are not: a
// tagged record as a reader that weighs values takes it. Each is still told from others by its offset, but for the
// whole numbers of a narrow range.
inline void LiczbyWZakresach(std::vector<std::uint8_t>& rekord,
                             const std::function<std::optional<Zakres>(const PoleProjektu&)>& zakres)
{
    for (const PoleProjektu& p : PolaProjektu()) {
        const std::optional<Zakres> z = p.typ == TypPola::S ? zakres(p) : std::nullopt;
        // A tag within the range stays.
        if (!z || z->obejmuje(static_cast<double>(p.offset))) continue;
        const double szerokosc = std::min(z->najwieksza, z->najmniejsza + 1000) - z->najmniejsza;
        const bool calkowite = std::floor(z->najmniejsza) == z->najmniejsza && std::floor(szerokosc) == szerokosc;
        const double liczba = calkowite ? z->najmniejsza + static_cast<double>(p.offset % (static_cast<std::size_t>(szerokosc) + 1))
                                        : z->najmniejsza + szerokosc * static_cast<double>(p.offset % 9973 + 1) / 10000;
        // As many decimals as the field holds, the number still within the range.
        std::string tekst = FormatFloat("0.####", liczba);
        for (const char* wzorzec : {"0.###", "0.##", "0.#", "0"}) {
            if (tekst.size() <= p.pojemnosc) break;
            const std::string krotszy = FormatFloat(wzorzec, liczba);
            double wartosc = 0;
            if (TryStrToFloat(krotszy, wartosc) && z->obejmuje(wartosc)) tekst = krotszy;
        }
        // The rest of the field as a writer leaves it: zeros.
        std::fill_n(rekord.begin() + static_cast<std::ptrdiff_t>(p.offset + 1), p.pojemnosc, std::uint8_t{0});
        Tekst(rekord, p.offset, tekst);
    }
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
