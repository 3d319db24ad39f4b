#pragma once
// A building for the E calculation with nothing in it: every partition, count and gain zero, the
// window's inputs at their defaults, V = 1000 m³, tw = 20 °C and a season of Sd = 3800 K·day
// (January only: te 0 °C, 190 days). Tests set what their case needs on top.
#include "calc/DaneObliczen.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/OrientacjaOkien.h"
#include "calc/Stopniodni.h"
#include "PolaWPamieci.h"

#include <cstdint>

namespace orvik {

struct BudynekTestowy {
    TDaneObliczen dane;
    PolaWPamieci okno;

    BudynekTestowy()
    {
        dane.visit(Overloaded{
            [](std::string& tekst, std::size_t, std::size_t) { tekst = "0"; },
            [](std::uint8_t&, std::size_t) {},
        });
        dane.kubaturaOgrzewana = "1000";
        dane.temperaturaWewn = "20";
        dane.zyskiCieplaProcent = "100";

        okno.zaznaczenia[velu1::Dokladna] = false;
        KomorkiStacji stacja;
        for (auto& miesiac : stacja) miesiac = {"10", "0"};
        stacja[0] = {"0", "190"};
        ustawStacje(stacja);
        for (std::size_t wiersz = 0; wiersz < LiczbaWierszyOkien; ++wiersz)
            okno.indeksy[KontrolkaOrientacjiOkna(wiersz)] = static_cast<int>(wiersz % 8);
        okno.teksty.insert({{velu1::Edit277, "1"}, {velu1::Edit278, "1"}, {velu1::Edit13, "0"}, {velu1::Edit14, "0"},
                            {velu1::Edit279, "65"}, {velu1::Edit280, "15"}, {velu1::Edit292, "25"},
                            {velu1::Edit293, "110"}, {velu1::Edit281, "0"}, {velu1::Edit282, "15"},
                            {velu1::Edit283, "0"}, {velu1::Edit286, "0"}, {velu1::Edit289, "0"}, {velu1::Edit284, "15"},
                            {velu1::Edit287, "30"}, {velu1::Edit290, "45"}, {velu1::Edit285, "95"},
                            {velu1::Edit288, "95"}, {velu1::Edit291, "95"}});
    }

    void ustawStacje(const KomorkiStacji& stacja)
    {
        for (int m = 0; m < 12; ++m)
            for (int wiersz = 0; wiersz < 2; ++wiersz)
                okno.komorki[{velu1::StringGrid1, m, wiersz}] = stacja[m][wiersz];
    }

    std::string sg2(int wiersz) const { return okno.komorka(velu1::SG2, 0, wiersz); }
};

} // namespace orvik
