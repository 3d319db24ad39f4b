#pragma once
// The local boiler house's chain of derived fields. Each step reads the window's texts and
// writes one field; on the window that write runs the next step's change handler, so typing a
// fuel use fills the heat use and then the unit price.
#include "calc/NazwyOknaGlownego.h"
#include "calc/PolaOkna.h"

#include <array>
#include <optional>
#include <string_view>

namespace orvik {

// The annual cost items in snapshot order (kosztKotlowni[0..6]) with their "zmienna" boxes.
struct PozycjaKosztuKotlowni {
    NazwaEdycji pole;
    NazwaPolaWyboru zmienna;
};

inline constexpr std::array<PozycjaKosztuKotlowni, 7> PozycjeKosztowKotlowni{{
    {velu1::Edit102, velu1::CheckBox1}, // Koszty paliwa
    {velu1::Edit103, velu1::CheckBox2}, // Koszty obsługi kotłowni
    {velu1::Edit104, velu1::CheckBox3}, // ZUS
    {velu1::Edit105, velu1::CheckBox4}, // Remonty
    {velu1::Edit106, velu1::CheckBox5}, // Dozór
    {velu1::Edit99, velu1::CheckBox6},  // Amortyzacja
    {velu1::Edit112, velu1::CheckBox7}, // Opłaty środowiskowe
}};

// Fuel use velu1::Edit101 := heat use velu1::Edit114 / calorific value velu1::Edit100, "0.000"; empty when
// either is empty or does not convert. A zero calorific value raises EZeroDivide (0/0:
// EInvalidOp) and leaves velu1::Edit101 as it was.
void ObliczZuzyciePaliwa(PolaOkna& pola);

// Heat use velu1::Edit114 := calorific value velu1::Edit100 · fuel use velu1::Edit101, "0.00"; empty when
// either is empty or does not convert.
void ObliczZuzycieCiepla(PolaOkna& pola);

// Unit heat price velu1::Edit111 := actual costs velu1::Edit113 / heat use velu1::Edit114, "0.00"; empty when
// either is empty, does not convert or the division fails.
void ObliczCeneCiepla(PolaOkna& pola);

// Actual annual costs velu1::Edit113 := the sum of the non-empty cost items, "0.00"; "błąd" when one
// does not convert; empty when the sum is beyond any 32-bit float.
void SumujKosztyKotlowni(PolaOkna& pola);

// The cost item whose value takes the sum of the items (in snapshot order, items that do not
// convert passed over) beyond any 32-bit float; none while the sum is a number.
std::optional<NazwaEdycji> PozycjaPrzepelniajacaKoszty(const PolaOkna& pola);

} // namespace orvik
