#pragma once
// Degree days and heating days of the season, from the weather-station grid as the user sees it
// (month columns, row 0 te(m), row 1 Ld(m)). The grid's texts are parsed here, so whatever was
// typed counts; a cell that does not convert raises EConvertError to the caller.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orvik {

class PolaOkna;

// [month 0..11][row 0 te, row 1 Ld]
using KomorkiStacji = std::array<std::array<std::string, 2>, 12>;

// The texts of the window's station grid StringGrid1 (column = month, row 0 te, row 1 Ld).
KomorkiStacji KomorkiStacjiOkna(const PolaOkna& okno);

// A cell of the station grid: month column 0..11, row 0 te or 1 Ld.
struct KomorkaStacji {
    int miesiac;
    int wiersz;
    bool operator==(const KomorkaStacji&) const = default;
};

// The first cell the calculations cannot use, in the order the station check reports them: the
// twelve temperatures (reals), then the twelve day counts (whole numbers). An empty cell counts
// as bad. None when every cell can be used.
std::optional<KomorkaStacji> PierwszaBlednaKomorkaStacji(const KomorkiStacji& komorki);

// Σ Ld(m)·(tw − te(m)) over the twelve months, summed in a 32-bit float.
float ObliczStopniodni(const KomorkiStacji& komorki, std::int32_t tw);

// The same with te(m) never below t.
float ObliczStopniodniZProgiem(const KomorkiStacji& komorki, std::int32_t tw, std::int32_t t);

// Σ Ld(m), each read as a whole number.
std::int32_t ObliczDniOgrzewania(const KomorkiStacji& komorki);

} // namespace orvik
