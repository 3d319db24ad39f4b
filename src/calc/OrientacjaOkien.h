#pragma once
// The window and door rows of the main window: the orientation of each row, chosen in a combo box
// with the items S, W, N, E, S-W, N-W, N-E, S-E (the rows' controls: calc/WierszePrzegrod.h).
#include "platform/base/NazwaKontrolki.h"

#include <cstddef>
#include <cstdint>

namespace orvik {

inline constexpr std::size_t LiczbaWierszyOkien = 32;

// The combo box of window row `wiersz` (0-based): ComboBox3 for the first row, then
// ComboBox5 .. ComboBox35.
NazwaListy KontrolkaOrientacjiOkna(std::size_t wiersz);

// Seasonal solar radiation of an orientation by its item index. An index outside the eight
// orientations (-1: nothing chosen) gives 0, so a row without an orientation adds no solar gain.
std::int32_t WyznaczPromieniowanieSloneczne(int indeksOrientacji);

// Design-load factor of an orientation by its item index. A row with no orientation chosen
// counts at 1,0: the factor that lowers the load least.
float WyznaczWspolczynnikOrientacji(int indeksOrientacji);

} // namespace orvik
