#include "calc/CenaCieplaCieplowni.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/Stopniodni.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <cmath>
#include <string>

namespace orvik {

using namespace velu1;

namespace {

KomorkiStacji KomorkiSiatkiStacji(const PolaOkna& pola)
{
    KomorkiStacji komorki;
    for (int m = 0; m < static_cast<int>(komorki.size()); ++m)
        for (int w = 0; w < 2; ++w)
            komorki[static_cast<std::size_t>(m)][static_cast<std::size_t>(w)] = pola.komorka(StringGrid1, m, w);
    return komorki;
}

// A value as the price's 32-bit float; one beyond any raises EOverflow: a tariff of 1E39 times a
// Δt of 0 would otherwise be no number at all rather than no price.
float Pojedyncza(double wartosc)
{
    const float pojedyncza = Single(wartosc);
    if (!std::isfinite(pojedyncza)) throw EOverflow();
    return pojedyncza;
}

float Wartosc(const PolaOkna& pola, NazwaEdycji pole)
{
    return Pojedyncza(StrToFloat(pola.tekst(pole)));
}

std::string Cena(const PolaOkna& pola)
{
    const std::string tw = pola.tekst(Edit83);
    const float dt = Pojedyncza(StrToFloat(tw) - StrToFloat(pola.tekst(ComboBox1)));
    const float moc = Wartosc(pola, PolaTaryfyCieplowni[0]);
    const float abonament = Wartosc(pola, PolaTaryfyCieplowni[1]);
    const float zmiennaCieplo = Wartosc(pola, PolaTaryfyCieplowni[2]);
    const float przesyl = Wartosc(pola, PolaTaryfyCieplowni[3]);
    const float zmiennaPrzesyl = Wartosc(pola, PolaTaryfyCieplowni[4]);
    const float sd = ObliczStopniodni(KomorkiSiatkiStacji(pola), StrToInt(tw));
    const double stala = Divide((double{moc} + przesyl + abonament) * dt, 7.2 * sd);
    return FormatFloat("0.00", Single(stala + (double{zmiennaCieplo} + zmiennaPrzesyl)));
}

} // namespace

void ObliczCeneCieplowni(PolaOkna& pola, const SprawdzenieStacji& sprawdzDaneStacji)
{
    bool wypelnione = !pola.tekst(Edit83).empty() && !pola.tekst(ComboBox1).empty();
    for (NazwaEdycji pole : PolaTaryfyCieplowni) wypelnione = wypelnione && !pola.tekst(pole).empty();

    std::string cena;
    try {
        if (wypelnione && sprawdzDaneStacji()) cena = Cena(pola);
    } catch (const EConvertError&) {
        cena = "błąd";
    } catch (const EOverflow&) {
        // A tariff beyond any float gives no price, as a letter gives none.
        cena = "błąd";
    } catch (...) {
        // A price left from the previous grid would look valid: clear it before reporting.
        pola.ustawTekst(Edit96, "");
        throw;
    }
    pola.ustawTekst(Edit96, cena);
}

} // namespace orvik
