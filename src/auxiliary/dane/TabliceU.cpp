#include "auxiliary/dane/TabliceU.h"

#include <stdexcept>

namespace orvik {
namespace {

// Unventilated air layers (EN ISO 6946): thickness, then R for heat flowing up, horizontally, down.
constexpr std::array<float, 9> gruboscWarstwyPowietrza = {0, 0.005f, 0.007f, 0.01f, 0.015f, 0.025f, 0.05f, 0.1f, 0.3f};
constexpr std::array<std::array<float, 9>, 3> oporWarstwyPowietrza = {{
    {0, 0.11f, 0.13f, 0.15f, 0.16f, 0.16f, 0.16f, 0.16f, 0.16f},
    {0, 0.11f, 0.13f, 0.15f, 0.17f, 0.18f, 0.18f, 0.18f, 0.18f},
    {0, 0.11f, 0.13f, 0.15f, 0.17f, 0.19f, 0.21f, 0.22f, 0.23f},
}};

constexpr std::array<float, 10> szerokoscStrefyB = {4, 6, 8, 10, 15, 20, 25, 50, 75, 100};
constexpr std::array<float, 10> oporGruntuB = {0.6f, 0.9f, 1.0f, 1.1f, 1.5f, 1.7f, 2.0f, 3.6f, 5.2f, 5.7f};

constexpr std::array<float, 9> glebokoscH = {0.5f, 0.75f, 1, 1.5f, 2, 3, 4, 5, 10};
constexpr std::array<float, 9> oporGruntuH = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.1f, 1.9f};

// Stored floors major, volume class minor: index = floors·6 + walls·2 + volume class.
constexpr std::array<float, 18> dodatkiElementowPionowych = {
    0.05f, 0.00f, 0.10f, 0.00f, 0.15f, 0.05f,
    0.20f, 0.10f, 0.25f, 0.15f, 0.30f, 0.20f,
    0.25f, 0.15f, 0.30f, 0.20f, 0.35f, 0.25f,
};
constexpr std::array<float, 4> dodatkiElementowPoziomych = {0.05f, 0.10f, 0.15f, 0.20f};
constexpr std::array<float, 5> dodatkiOtworow = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};

void SprawdzIndeks(int indeks, int liczba)
{
    if (indeks < 0 || indeks >= liczba) throw std::out_of_range("linear-bridge table index");
}

} // namespace

float OporWarstwyPowietrza(KierunekStrumienia kierunek, double d)
{
    const int kolumna = static_cast<int>(kierunek) - 1;
    return WartoscZTablicy(gruboscWarstwyPowietrza, oporWarstwyPowietrza.at(kolumna), d);
}

float OporGruntuZ(double z)
{
    return static_cast<float>(0.57 * z + 0.09);
}

float OporGruntuB(double b)
{
    return WartoscZTablicy(szerokoscStrefyB, oporGruntuB, b);
}

float OporGruntuH(double h)
{
    return WartoscZTablicy(glebokoscH, oporGruntuH, h);
}

float DodatekElementowPionowych(int stropy, int sciany, int kubatura)
{
    SprawdzIndeks(stropy, 3);
    SprawdzIndeks(sciany, 3);
    SprawdzIndeks(kubatura, 2);
    return dodatkiElementowPionowych[stropy * 6 + sciany * 2 + kubatura];
}

float DodatekElementowPoziomych(int boki)
{
    SprawdzIndeks(boki, 4);
    return dodatkiElementowPoziomych[boki];
}

float DodatekOtworow(int klasaPowierzchni)
{
    SprawdzIndeks(klasaPowierzchni, 5);
    return dodatkiOtworow[klasaPowierzchni];
}

} // namespace orvik
