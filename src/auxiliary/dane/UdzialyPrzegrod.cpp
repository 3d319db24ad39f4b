#include "auxiliary/dane/UdzialyPrzegrod.h"

#include "platform/base/Numbers.h"

#include <cmath>
#include <stdexcept>

namespace orvik {

namespace {

// Per type: each partition's floor-area based share, then its volume based one. The first row
// serves type -1. Type 18's door share by volume repeats its window share; it is kept as the
// table has always been.
constexpr double udzialyPrzegrod[LiczbaTypowBudynkow + 1][2 * LiczbaPrzegrodSzacowanych] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {14.44, 5.84, 58.93, 23.7, 0.35, 0.14, 21.7, 8.75, 17.86, 7.2, 17.53, 7.07},
    {11.18, 4, 49.43, 17.74, 0.61, 0.22, 16.91, 6.08, 22.42, 8.11, 21.47, 8.03},
    {17.16, 6.39, 53.24, 20.01, 0.99, 0.37, 15.48, 5.84, 35.18, 13.46, 40.58, 16.08},
    {16.99, 5.12, 9.19, 2.77, 2.52, 0.95, 13.97, 5.18, 18.93, 6.79, 17.86, 6.34},
    {20.67, 8.21, 47.25, 18.77, 2.39, 0.95, 28.6, 11.38, 23.4, 9.3, 13.53, 5.38},
    {17.58, 6.38, 40.87, 15.02, 0.67, 0.24, 23.51, 8.68, 24.27, 8.96, 23.56, 8.69},
    {26.17, 10.46, 34.34, 13.72, 0.36, 0.14, 21.69, 8.67, 10.09, 4.03, 10.09, 4.03},
    {0, 0, 82.78, 23.99, 2.13, 0.59, 14.71, 4.85, 37.84, 13.12, 39.06, 12.05},
    {60.49, 22.86, 91.71, 34.57, 1.03, 0.36, 14.17, 4.96, 43.61, 15.71, 38.93, 14.11},
    {5.79, 2.06, 42.87, 15.25, 3.17, 1.3, 16.81, 6.34, 27.82, 10.73, 25.4, 10.09},
    {0, 0, 58, 18.61, 1.13, 0.35, 19.7, 6.14, 42.25, 13.17, 31.12, 10.69},
    {26.1, 7.83, 38.7, 11.43, 1.47, 0.41, 16.31, 4.7, 48.92, 13.91, 36.34, 10.68},
    {12.94, 4.76, 37.16, 13.66, 1.01, 0.35, 29.83, 10.32, 41.53, 14.65, 11.85, 4.36},
    {0, 0, 75.25, 25.52, 2.16, 0.76, 12.81, 4.35, 44.08, 15.24, 34.65, 12.31},
    {0, 0, 52.89, 17.34, 1.11, 0.37, 16.37, 5.43, 32.87, 10.1, 33.6, 11.2},
    {0, 0, 51.05, 17.45, 1.86, 0.62, 16.42, 5.08, 33.13, 11.21, 26.8, 6.54},
    {0, 0, 96.85, 35.83, 9.44, 3.45, 10.29, 3.72, 97.45, 36.01, 78.43, 28.36},
    {0, 0, 119.36, 39.58, 2.37, 0.68, 16.66, 5.35, 93.07, 31.51, 80.4, 26.46},
    {0, 0, 105.89, 38.51, 1.39, 5.28, 14.55, 5.28, 36.84, 13.44, 35.36, 12.93},
    {0, 0, 89.7, 12.28, 0.78, 0.12, 29.27, 4.46, 100.7, 14.08, 91.69, 13.03},
    {0, 0, 61.23, 18.14, 1.42, 0.45, 28.26, 8.9, 55.65, 17.59, 29.95, 9.43},
};

} // namespace

const std::array<ObrazekBudynkow, LiczbaObrazkowBudynkow>& ObrazkiBudynkow()
{
    static const std::array<ObrazekBudynkow, LiczbaObrazkowBudynkow> obrazki = {{
        {"Budynki mieszkalne - wielka płyta",
         {{"mieszkalny, WP, lata 70, powyżej 5 kondygnacji", 0},
          {"mieszkalny, WP, lata 80, powyżej 5 kondygnacji", 1},
          {"mieszkalny, WP, lata 80, poniżej 5 kondygnacji", 2},
          {"mieszkalny, WP, lata 90", 3},
          {"mieszkalny, WP, lata 70-80, schodkowe", 4},
          {"mieszkalny, WBL, lata 70, 5-8 kondygnacji", 5},
          {"mieszkalny, WBL, lata 70, powyżej 8 kondygnacji", 6}}},
        {"Budynki mieszkalne - zbudowany po 2000 roku", {{"mieszkalny, nowe budownictwo po 2000 roku", 7}}},
        {"Budynki mieszkalne - technologia tradycyjna",
         {{"mieszkalny, technologia tradycyjna, przedwojenny", 8}, {"mieszkalny, technologia tradycyjna, powojenny", 9}}},
        {"Budynki szkolne - wielka płyta", {{"szkolny, WP, lata 70-80", 10}, {"przedszkolny, WP, lata 70-80", 20}}},
        {"Budynki szkolne - technologia tradycyjna", {{"szkolny, technologia tradycyjna", 11}}},
        {"Sale gimnastyczne lub hale sportowe", {{"sala gimnastyczna lub hala sportowa", 19}}},
        {"Budynki użyteczności publicznej",
         {{"użyteczności publicznej, WP", 12}, {"użyteczności publicznej, technologia tradycyjna", 13}}},
        {"Budynki szpitalne", {{"szpitalny, WP, lata 70-80", 14}, {"szpitalny, technologia tradycyjna", 15}}},
        {"Budynki jednorodzinne",
         {{"jednorodzinny, nowe budownictwo po 2000 roku", 16},
          {"jednorodzinny, dach drewniany skośny", 17},
          {"jednorodzinny, dach płaski, lata 60-80", 18}}},
    }};
    return obrazki;
}

int TypBudynku(int obrazek, int pozycja)
{
    if (obrazek < 1 || obrazek > LiczbaObrazkowBudynkow || pozycja < 0) return -1;
    const auto& typy = ObrazkiBudynkow()[static_cast<std::size_t>(obrazek - 1)].typy;
    if (static_cast<std::size_t>(pozycja) >= typy.size()) return -1;
    return typy[static_cast<std::size_t>(pozycja)].typBudynku;
}

double UdzialPrzegrody(int typBudynku, int przegroda, Wskaznik wskaznik)
{
    if (typBudynku < -1 || typBudynku >= LiczbaTypowBudynkow || przegroda < 0 || przegroda >= LiczbaPrzegrodSzacowanych)
        throw std::out_of_range("no share of partition " + std::to_string(przegroda) + " of type " +
                                std::to_string(typBudynku));
    return udzialyPrzegrod[typBudynku + 1][2 * przegroda + static_cast<int>(wskaznik)];
}

std::array<std::string, LiczbaPrzegrodSzacowanych> ObliczPowierzchnie(const std::string& podstawa, int typBudynku,
                                                                      Wskaznik wskaznik)
{
    std::array<std::string, LiczbaPrzegrodSzacowanych> wyniki;
    wyniki.fill("0");
    double x = 0;
    if (!TryStrToFloat(podstawa, x)) return wyniki;
    std::array<double, LiczbaPrzegrodSzacowanych> powierzchnie{};
    for (int p = 0; p < LiczbaPrzegrodSzacowanych; ++p) {
        powierzchnie[static_cast<std::size_t>(p)] = x * UdzialPrzegrody(typBudynku, p, wskaznik) / 100;
        // A figure so large that an area leaves the doubles is no figure either.
        if (!std::isfinite(powierzchnie[static_cast<std::size_t>(p)])) return wyniki;
    }
    for (std::size_t p = 0; p < wyniki.size(); ++p) wyniki[p] = FormatFloat("0.0", powierzchnie[p]);
    return wyniki;
}

} // namespace orvik
