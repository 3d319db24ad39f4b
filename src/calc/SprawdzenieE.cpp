#include "calc/SprawdzenieE.h"

#include "calc/NazwyOknaGlownego.h"
#include "platform/base/Numbers.h"

namespace orvik {

using namespace velu1;

float WyznaczE0(float wspolczynnikKsztaltu)
{
    const double a = wspolczynnikKsztaltu;
    if (a <= 0.2) return 29;
    if (a < 0.9) return Single(26.6 + 12 * a);
    return Single(37.4);
}

void SprawdzWymaganiaE(PolaOkna& okno)
{
    const float e0 = WyznaczE0(Single(StrToFloat(okno.tekst(Edit110))));
    const std::string tekstE = okno.tekst(Edit97);
    const double e = StrToFloat(tekstE);
    if (e < 0) {
        okno.ustawTekst(Label76, "");
        okno.ustawTekst(Label78, "Błąd - ujemna wartość E!");
        okno.ustawKolorCzcionki(Label78, KolorCzerwony);
    } else if (e > e0) {
        okno.ustawTekst(Label76, tekstE + " >= " + FormatFloat("0.00", e0));
        okno.ustawTekst(Label78, "Wymagania prawne nie są spełnione!");
        okno.ustawKolorCzcionki(Label78, KolorCzerwony);
    } else {
        okno.ustawTekst(Label76, tekstE + " <= " + FormatFloat("0.00", e0));
        okno.ustawTekst(Label78, "Wymagania prawne są spełnione!");
        okno.ustawKolorCzcionki(Label78, KolorCzarny);
    }
}

} // namespace orvik
