#include "calc/OrientacjaOkien.h"

#include "calc/WierszePrzegrod.h"

#include <array>
#include <vector>

namespace orvik {

NazwaListy KontrolkaOrientacjiOkna(std::size_t wiersz)
{
    static const std::vector<WierszPrzegrody> okna = WierszeRodzaju(RodzajPrzegrody::Okno);
    return *okna.at(wiersz).orientacja;
}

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
