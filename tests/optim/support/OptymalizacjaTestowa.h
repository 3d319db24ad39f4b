#pragma once
// A main window as a plain table for the optimisation's calculations: a season of Sd = 3600 K·day
// at tw 20 (January only: te 0 °C, 180 days), the result pages of external wall 1 and of window
// row 5 ("S-W"), and heat price parts given as numbers.
#include "calc/NazwyOknaGlownego.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "calc/Stopniodni.h"
#include "optim/obliczenia/OszczednoscCiepla.h"
#include "support/PolaWPamieci.h"

#include <string>
#include <vector>

namespace orvik {

// The price parts as plain numbers; the calls are noted in order.
class StaleCzesciCeny : public CzesciCenyCiepla {
public:
    StaleCzesciCeny(float om, float oz) : om_(om), oz_(oz) {}
    float czescStala() override { return wywolania.push_back("Om"), om_; }
    float czescZmienna() override { return wywolania.push_back("Oz"), oz_; }
    std::vector<std::string> wywolania;

private:
    float om_, oz_;
};

inline const StronaWynikow& StronaSciany1 = PrzegrodyDoOptymalizacji()[0].wyniki;
inline const StronaWynikow& StronaOkna5 = SlotOkna(5).wyniki;
inline const NazwaListy& OrientacjaOkna5 = *SlotOkna(5).orientacja;
inline const double UMaxSciany = PrzegrodyDoOptymalizacji()[0].opisRodzaju().uMaks;
inline const double UMaxOkna = SlotOkna(5).opisRodzaju().uMaks;

struct OknoOptymalizacji {
    PolaWPamieci okno;

    OknoOptymalizacji()
    {
        KomorkiStacji stacja;
        for (auto& miesiac : stacja) miesiac = {"10", "0"};
        stacja[0] = {"0", "180"};
        ustawStacje(stacja);
        okno.teksty[OrientacjaOkna5] = "S-W";
    }

    void ustawStacje(const KomorkiStacji& stacja)
    {
        for (int m = 0; m < 12; ++m)
            for (int wiersz = 0; wiersz < 2; ++wiersz)
                okno.komorki[{velu1::StringGrid1, m, wiersz}] = stacja[m][wiersz];
    }

    // The six cells of a grid row, "6 | 1,50 | ...".
    std::string wiersz(NazwaSiatki siatka, int r) const
    {
        std::string tekst;
        for (int k = 0; k < 6; ++k) tekst += (k ? " | " : "") + okno.komorka(siatka, k, r);
        return tekst;
    }
};

} // namespace orvik
