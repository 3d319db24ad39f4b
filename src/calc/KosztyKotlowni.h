#pragma once
// The local boiler house's chain of derived fields. Each step reads the window's texts and
// writes one field; on the window that write runs the next step's change handler, so typing a
// fuel use fills the heat use and then the unit price.
#include "calc/NazwyOknaGlownego.h"
#include "calc/PolaOkna.h"

#include <array>
#include <string_view>

namespace orvik {

// The annual cost items in snapshot order (kosztKotlowni[0..6]) with their "zmienna" boxes.
struct PozycjaKosztuKotlowni {
    NazwaEdycji pole;
    NazwaPolaWyboru zmienna;
};

inline constexpr std::array<PozycjaKosztuKotlowni, 7> PozycjeKosztowKotlowni{{
    {Edit102, CheckBox1}, // Koszty paliwa
    {Edit103, CheckBox2}, // Koszty obsługi kotłowni
    {Edit104, CheckBox3}, // ZUS
    {Edit105, CheckBox4}, // Remonty
    {Edit106, CheckBox5}, // Dozór
    {Edit99, CheckBox6},  // Amortyzacja
    {Edit112, CheckBox7}, // Opłaty środowiskowe
}};

// Fuel use Edit101 := heat use Edit114 / calorific value Edit100, "0.000"; empty when
// either is empty or does not convert. A zero calorific value raises EZeroDivide (0/0:
// EInvalidOp) and leaves Edit101 as it was.
void ObliczZuzyciePaliwa(PolaOkna& pola);

// Heat use Edit114 := calorific value Edit100 · fuel use Edit101, "0.00"; empty when
// either is empty or does not convert.
void ObliczZuzycieCiepla(PolaOkna& pola);

// Unit heat price Edit111 := actual costs Edit113 / heat use Edit114, "0.00"; empty when
// either is empty, does not convert or the division fails.
void ObliczCeneCiepla(PolaOkna& pola);

// Actual annual costs Edit113 := the sum of the non-empty cost items, "0.00"; "błąd" when one
// does not convert.
void SumujKosztyKotlowni(PolaOkna& pola);

} // namespace orvik
