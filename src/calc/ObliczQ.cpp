#include "calc/ObliczQ.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/OrientacjaOkien.h"
#include "calc/WierszeBilansu.h"

#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <array>
#include <cstddef>
#include <string>

namespace orvik {

using namespace velu1;

namespace {

// A row summed over several elements: the sum per kW is held as a 32-bit float before the
// temperature difference multiplies it.
double WierszSumowany(double sumaAU, double k, double roznicaTemperatur)
{
    return Single(Divide(sumaAU * k, 1000)) * roznicaTemperatur;
}

// A row of one element (k 1), without the intermediate rounding.
double WierszPojedynczy(double au, double dt) { return Divide(au * dt, 1000); }

} // namespace

void ObliczQ(PolaOkna& pola, const TDaneObliczen& dane)
{
    const double tw = StrToFloat(dane.temperaturaWewn);
    const float dt = Single(tw - StrToFloat(dane.temperaturaZewn));

    const UElementow u = UWpisane(dane);
    const WagaElementow orientacja = [&pola](std::size_t r) {
        return WyznaczWspolczynnikOrientacji(pola.indeks(KontrolkaOrientacjiOkna(r)));
    };
    const int okna = static_cast<int>(RodzajPrzegrody::Okno);
    std::array<double, LiczbaRodzajowPrzegrod> wiersze{};
    for (int r = 0; r < LiczbaRodzajowPrzegrod; ++r) {
        const double au = SumaAU(dane, r, u, r == okna ? orientacja : WagaElementow{});
        wiersze[static_cast<std::size_t>(r)] = JedenElement(r) ? WierszPojedynczy(au, dt)
                                                               : WierszSumowany(au, WspolczynnikMocy(r),
                                                                                RoznicaTemperaturMocy(dane, r, dt));
    }
    for (std::size_t r = 0; r < wiersze.size(); ++r)
        pola.ustawKomorke(SG3, 0, static_cast<int>(r), FormatFloat("0.0", wiersze[r]));

    const double cm = pola.zaznaczony(Uproszczona) ? 1.0 : StrToFloat(pola.tekst(Edit294));
    const double v = StrToFloat(dane.kubaturaOgrzewana);
    pola.ustawKomorke(SG4, 0, 1, FormatFloat("0.0", MocWentylacji(dt, StrToFloat(dane.kubaturaPonizej12h), cm, v, OdliczeniePonizej12h)));
    pola.ustawKomorke(SG4, 0, 0, FormatFloat("0.0", MocWentylacji(dt, StrToFloat(dane.kubaturaPowyzej12h), cm, v, OdliczeniePowyzej12h)));

    // Q adds what the tab shows, so its figures add up as displayed.
    float q = 0;
    for (int r = 0; r < static_cast<int>(wiersze.size()); ++r) q = Single(q + StrToFloat(pola.komorka(SG3, 0, r)));
    for (int r : {0, 1}) q = Single(q + StrToFloat(pola.komorka(SG4, 0, r)));
    pola.ustawTekst(Edit85, FormatFloat("0.0", q));
}

} // namespace orvik
