#pragma once
// The items of ComboBoxProdukcjaCiepla: seven local boiler houses and district heating with a
// lumped price per GJ, and "koszt obliczeniowy", where the user states the costs. Some blanks in
// the texts are no-break spaces, as the list has always shown them.
#include <array>
#include <string_view>

namespace orvik {

// Item indexes of RadioGroup1.
enum SposobOgrzewania : int { Cieplownia = 0, LokalnaKotlownia = 1 };

struct PozycjaProdukcjiCiepla {
    std::string_view tekst;
    bool ryczaltowa;       // false: "koszt obliczeniowy", the user chooses mode, fuel and costs
    int sposobOgrzewania;  // the RadioGroup1 item it selects
    int paliwo;            // the ComboBox4 item it selects; -1 none
    int cenaZaGJ;          // lumped heat price [zł/GJ]; for district heating also its variable heat charge
};

inline constexpr std::array<PozycjaProdukcjiCiepla, 9> ProdukcjaCiepla{{
    {"kotłownia gazowa  -  47 zł/GJ", true, LokalnaKotlownia, 0, 47},
    {"kotłownia olejowa \u00A0- \u00A074 zł/GJ", true, LokalnaKotlownia, 2, 74},
    {"kotłownia na propan  -  75\u00A0zł/GJ", true, LokalnaKotlownia, 1, 75},
    {"kotłownia węglowa  - \u00A037\u00A0zł/GJ", true, LokalnaKotlownia, 3, 37},
    {"energia elektr. I taryfa\u00A0 -  108 zł/GJ", true, LokalnaKotlownia, 6, 108},
    {"energia elektr. II taryfa\u00A0 -  80\u00A0zł/GJ", true, LokalnaKotlownia, 6, 80},
    {"biomasa (np. drewno)\u00A0 - \u00A035\u00A0zł/GJ", true, LokalnaKotlownia, 5, 35},
    {"ciepłownia  -  50\u00A0zł/GJ", true, Cieplownia, -1, 50},
    {"koszt obliczeniowy", false, -1, -1, 0},
}};

// The item a new project starts with.
inline constexpr int KosztObliczeniowy = 8;

} // namespace orvik
