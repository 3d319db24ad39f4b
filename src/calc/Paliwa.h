#pragma once
// The fuels of ComboBox4 in item order, with what choosing one writes: the calorific value
// into Edit100, its unit into Label161, the fuel-use unit into Label163, and whether the
// superscript "3" labels (Label160, Label168) show, making them m³.
#include <array>
#include <cstddef>
#include <string_view>

namespace orvik {

struct Paliwo {
    std::string_view nazwa;
    std::string_view wartoscOpalowa;
    std::string_view jednostkaWartosci;
    std::string_view jednostkaZuzycia;
    bool szescienne;
};

inline constexpr std::array<Paliwo, 7> Paliwa{{
    {"gaz", "0,036", "GJ/m", "m", true},
    {"gaz płynny", "0,023", "GJ/m", "m", true},
    {"olej opałowy", "42", "GJ/t", "t", false},
    {"węgiel kamienny", "26", "GJ/t", "t", false},
    {"koks", "28", "GJ/t", "t", false},
    {"biomasa", "15", "GJ/t", "t", false},
    {"energia elektryczna", "0,0036", "GJ/kWh", "kWh", false},
}};

// The fuel of a combo-box item index; nullptr for no item or a typed text (-1), which sets no units.
inline const Paliwo* PaliwoPozycji(int indeks)
{
    if (indeks < 0 || indeks >= static_cast<int>(Paliwa.size())) return nullptr;
    return &Paliwa[static_cast<std::size_t>(indeks)];
}

} // namespace orvik
