#include "calc/ObliczQ.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/OrientacjaOkien.h"

#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace orvik {

using namespace velu1;

namespace {

template <std::size_t N>
double SumaAU(const std::array<std::string, N>& pole, const std::array<std::string, N>& u)
{
    double suma = 0;
    for (std::size_t i = 0; i < N; ++i) suma += StrToFloat(pole[i]) * StrToFloat(u[i]);
    return suma;
}

// A row summed over several elements: the sum per kW is held as a 32-bit float before the
// temperature difference multiplies it.
double WierszSumowany(double sumaAU, double k, double roznicaTemperatur)
{
    return Single(Divide(sumaAU * k, 1000)) * roznicaTemperatur;
}

// A row of one element (k 1), without the intermediate rounding.
double WierszPojedynczy(const std::string& pole, const std::string& u, double dt)
{
    return Divide(StrToFloat(u) * StrToFloat(pole) * dt, 1000);
}

double Wentylacja(double dt, double kubatura, double cm, double kubaturaOgrzewana, double odliczenie)
{
    return std::max(0.0, Divide(0.34 * dt * kubatura * cm - odliczenie * kubaturaOgrzewana, 1000));
}

} // namespace

void ObliczQ(PolaOkna& pola, const TDaneObliczen& dane)
{
    const double tw = StrToFloat(dane.temperaturaWewn);
    const float dt = Single(tw - StrToFloat(dane.temperaturaZewn));

    double sumaOkien = 0;
    for (std::size_t r = 0; r < LiczbaWierszyOkien; ++r) {
        const float f = WyznaczWspolczynnikOrientacji(pola.indeks(KontrolkaOrientacjiOkna(r)));
        sumaOkien += StrToFloat(dane.oknoPole[r]) * StrToFloat(dane.oknoU[r]) * f;
    }

    const std::array<double, 9> wiersze{
        WierszSumowany(SumaAU(dane.scianaZewnPole, dane.scianaZewnU), 1, dt),
        WierszSumowany(sumaOkien, 1, dt),
        // Roofs take the design external temperature, not the attic's.
        WierszSumowany(SumaAU(dane.dachPole, dane.dachU), 0.95, dt),
        WierszSumowany(SumaAU(dane.stropNadPiwnicaPole, dane.stropNadPiwnicaU), 1,
                       tw - StrToFloat(dane.temperaturaZewnPiwnicy)),
        WierszSumowany(SumaAU(dane.scianaOddzielajacaPole, dane.scianaOddzielajacaU), 1, dt),
        WierszPojedynczy(dane.podlogaStrefa1Pole, dane.podlogaStrefa1U, dt),
        WierszPojedynczy(dane.podlogaStrefa2Pole, dane.podlogaStrefa2U, dt),
        WierszSumowany(SumaAU(dane.scianaPiwnicyPole, dane.scianaPiwnicyU), 1, dt),
        WierszPojedynczy(dane.stropNadPrzejazdemPole, dane.stropNadPrzejazdemU, dt),
    };
    for (std::size_t r = 0; r < wiersze.size(); ++r)
        pola.ustawKomorke(SG3, 0, static_cast<int>(r), FormatFloat("0.0", wiersze[r]));

    const double cm = pola.zaznaczony("Uproszczona") ? 1.0 : StrToFloat(pola.tekst(Edit294));
    const double v = StrToFloat(dane.kubaturaOgrzewana);
    pola.ustawKomorke(SG4, 0, 1, FormatFloat("0.0", Wentylacja(dt, StrToFloat(dane.kubaturaPonizej12h), cm, v, 7)));
    pola.ustawKomorke(SG4, 0, 0, FormatFloat("0.0", Wentylacja(dt, StrToFloat(dane.kubaturaPowyzej12h), cm, v, 9)));

    // Q adds what the tab shows, so its figures add up as displayed.
    float q = 0;
    for (int r = 0; r < static_cast<int>(wiersze.size()); ++r) q = Single(q + StrToFloat(pola.komorka(SG3, 0, r)));
    for (int r : {0, 1}) q = Single(q + StrToFloat(pola.komorka(SG4, 0, r)));
    pola.ustawTekst(Edit85, FormatFloat("0.0", q));
}

} // namespace orvik
