#pragma once
// The window and door rows of the main window: the orientation of each row, chosen in a combo box
// with the items S, W, N, E, S-W, N-W, N-E, S-E, and the numbers of the row's edits.
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvik {

inline constexpr std::size_t LiczbaWierszyOkien = 32;

// The combo box of window row `wiersz` (0-based): "ComboBox3" for the first row, then
// "ComboBox5" .. "ComboBox35".
std::string KontrolkaOrientacjiOkna(std::size_t wiersz);

// The number of the edit holding the area of window row `wiersz` (1 to 32); its U and TR are
// the next two. Rows 9 to 32 have a fourth edit, the description, before the area.
int NumerPolaPowierzchniOkna(int wiersz);
// The number of the edit holding window row `wiersz`'s description.
int NumerOpisuOkna(int wiersz);

// Seasonal solar radiation of an orientation by its item index. An index outside the eight
// orientations (-1: nothing chosen) gives 0, so a row without an orientation adds no solar gain.
std::int32_t WyznaczPromieniowanieSloneczne(int indeksOrientacji);

// Design-load factor of an orientation by its item index. A row with no orientation chosen
// counts at 1,0: the factor that lowers the load least.
float WyznaczWspolczynnikOrientacji(int indeksOrientacji);

} // namespace orvik
