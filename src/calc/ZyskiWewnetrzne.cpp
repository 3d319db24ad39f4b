#include "calc/ZyskiWewnetrzne.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/Stopniodni.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <cstdint>

namespace orvik {

using namespace velu1;

namespace {

double Real(const PolaOkna& okno, NazwaPola pole) { return StrToFloat(okno.tekst(pole)); }
double Calkowita(const PolaOkna& okno, NazwaPola pole) { return StrToInt(okno.tekst(pole)); }

// A steady gain of `moc` watts over the season's hours, in GJ.
float ZyskSezonowy(const PolaOkna& okno, double moc)
{
    const std::int64_t godziny = std::int64_t{ObliczDniOgrzewania(KomorkiStacjiOkna(okno))} * 24;
    return Single(Divide(static_cast<double>(godziny), 1000) * 0.0036 * moc);
}

} // namespace

float ObliczZyskiOdMieszkancow(const PolaOkna& okno)
{
    return ZyskSezonowy(okno, Real(okno, Edit279) * Calkowita(okno, Edit14));
}

float ObliczZyskiOdCWU(const PolaOkna& okno)
{
    return ZyskSezonowy(okno, Calkowita(okno, Edit14) * Real(okno, Edit280)
                                  + Calkowita(okno, Edit13) * Real(okno, Edit292));
}

float ObliczZyskiOdGotowania(const PolaOkna& okno)
{
    return ZyskSezonowy(okno, Real(okno, Edit293) * Calkowita(okno, Edit13));
}

float ObliczZyskiOdOswietlenia(const PolaOkna& okno)
{
    return ZyskSezonowy(okno, Calkowita(okno, Edit283) * Real(okno, Edit284)
                                  + Calkowita(okno, Edit286) * Real(okno, Edit287)
                                  + Calkowita(okno, Edit289) * Real(okno, Edit290)
                                  + Calkowita(okno, Edit281) * Real(okno, Edit282));
}

float ObliczZyskiOdUrzadzen(const PolaOkna& okno)
{
    return ZyskSezonowy(okno, Calkowita(okno, Edit283) * Real(okno, Edit285)
                                  + Calkowita(okno, Edit286) * Real(okno, Edit288)
                                  + Calkowita(okno, Edit289) * Real(okno, Edit291));
}

} // namespace orvik
