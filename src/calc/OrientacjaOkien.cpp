#include "calc/OrientacjaOkien.h"

#include <array>

namespace orvik {

std::string KontrolkaOrientacjiOkna(std::size_t wiersz)
{
    // ComboBox4 belongs to another field, hence the jump after the first row.
    return "ComboBox" + std::to_string(wiersz == 0 ? 3 : wiersz + 4);
}

int NumerPolaPowierzchniOkna(int wiersz) { return wiersz <= 8 ? 31 + 3 * wiersz : 146 + 4 * wiersz; }

int NumerOpisuOkna(int wiersz) { return wiersz <= 8 ? 172 + wiersz : 145 + 4 * wiersz; }

std::int32_t WyznaczPromieniowanieSloneczne(int indeksOrientacji)
{
    static constexpr std::array<std::int32_t, 8> promieniowanie = {350, 220, 145, 235, 310, 160, 165, 320};
    if (indeksOrientacji < 0 || indeksOrientacji >= static_cast<int>(promieniowanie.size())) return 0;
    return promieniowanie[static_cast<std::size_t>(indeksOrientacji)];
}

float WyznaczWspolczynnikOrientacji(int indeksOrientacji)
{
    static constexpr std::array<float, 8> wspolczynniki{0.9f, 0.95f, 1.0f, 0.95f, 0.9f, 1.0f, 1.0f, 0.9f};
    if (indeksOrientacji < 0 || indeksOrientacji >= static_cast<int>(wspolczynniki.size())) return 1.0f;
    return wspolczynniki[static_cast<std::size_t>(indeksOrientacji)];
}

} // namespace orvik
