#include "app/ZbierzDaneObliczen.h"

#include "calc/KosztyKotlowni.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/ZrodlaDanychObliczen.h"
#include "platform/base/Utf8.h"

#include <algorithm>

namespace orvik {

void ZbierzDaneObliczen(const PolaOkna& okno, TDaneObliczen& dane)
{
    const auto zrodla = ZrodlaTekstowDanychObliczen(dane);
    dane.visit(Overloaded{
        [&](std::string& pole, std::size_t pojemnosc, std::size_t) {
            const auto zrodlo = zrodla.find(&pole);
            if (zrodlo == zrodla.end()) return; // reserved
            // A text passes through a 255-character string on its way; no field holds more.
            pole = Utf8Left(okno.tekst(zrodlo->second), std::min<std::size_t>(pojemnosc, 255));
        },
        [](std::uint8_t&, std::size_t) {},
    });
    dane.sposobOgrzewania = static_cast<std::uint8_t>(okno.indeks(velu1::RadioGroup1));
    dane.typPaliwa = static_cast<std::uint8_t>(okno.indeks(velu1::ComboBox4));
    for (std::size_t i = 0; i < dane.kosztZmienny.size(); ++i)
        dane.kosztZmienny[i] = okno.zaznaczony(PozycjeKosztowKotlowni.at(i).zmienna) ? 1 : 0;
}

} // namespace orvik
