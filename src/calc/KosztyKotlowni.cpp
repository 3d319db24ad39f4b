#include "calc/KosztyKotlowni.h"

#include "calc/NazwyOknaGlownego.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <cmath>
#include <string>

namespace orvik {

using namespace velu1;

namespace {

// Both texts filled and numbers.
bool DwieLiczby(const std::string& a, const std::string& b, double& x, double& y)
{
    return !a.empty() && !b.empty() && TryStrToFloat(a, x) && TryStrToFloat(b, y);
}

// The value as the field shows it, or empty when it does not fit a 32-bit float: a field never
// shows "INF".
std::string TekstLiczby(const char* wzorzec, double wartosc)
{
    const float pojedyncza = Single(wartosc);
    return std::isfinite(pojedyncza) ? FormatFloat(wzorzec, pojedyncza) : std::string();
}

struct SumaKosztow {
    float suma = 0;
    bool liczby = true; // every non-empty item converts
    std::optional<NazwaEdycji> przepelniona;
};

// The non-empty items summed in a 32-bit float, as the annual costs always were.
SumaKosztow Sumuj(const PolaOkna& pola)
{
    SumaKosztow wynik;
    for (const auto& pozycja : PozycjeKosztowKotlowni) {
        const std::string tekst = pola.tekst(pozycja.pole);
        if (tekst.empty()) continue;
        double wartosc = 0;
        if (!TryStrToFloat(tekst, wartosc)) {
            wynik.liczby = false;
            continue;
        }
        wynik.suma = Single(wynik.suma + wartosc);
        if (!wynik.przepelniona && !std::isfinite(wynik.suma)) wynik.przepelniona = pozycja.pole;
    }
    return wynik;
}

} // namespace

void ObliczZuzyciePaliwa(PolaOkna& pola)
{
    double cieplo = 0, wartoscOpalowa = 0;
    if (!DwieLiczby(pola.tekst(Edit114), pola.tekst(Edit100), cieplo, wartoscOpalowa)) {
        pola.ustawTekst(Edit101, "");
        return;
    }
    // A zero calorific value leaves the fuel use as it was; 0/0 reaches the caller.
    if (wartoscOpalowa == 0 && cieplo != 0) return;
    pola.ustawTekst(Edit101, TekstLiczby("0.000", Divide(cieplo, wartoscOpalowa)));
}

void ObliczZuzycieCiepla(PolaOkna& pola)
{
    double wartoscOpalowa = 0, paliwo = 0;
    if (!DwieLiczby(pola.tekst(Edit100), pola.tekst(Edit101), wartoscOpalowa, paliwo)) {
        pola.ustawTekst(Edit114, "");
        return;
    }
    pola.ustawTekst(Edit114, TekstLiczby("0.00", wartoscOpalowa * paliwo));
}

void ObliczCeneCiepla(PolaOkna& pola)
{
    std::string cena;
    double koszty = 0, cieplo = 0;
    if (DwieLiczby(pola.tekst(Edit113), pola.tekst(Edit114), koszty, cieplo)) {
        try {
            cena = TekstLiczby("0.00", Divide(koszty, cieplo));
        } catch (const EZeroDivide&) {
        } catch (const EInvalidOp&) {
        }
    }
    pola.ustawTekst(Edit111, cena);
}

void SumujKosztyKotlowni(PolaOkna& pola)
{
    const SumaKosztow suma = Sumuj(pola);
    pola.ustawTekst(Edit113, suma.liczby ? TekstLiczby("0.00", suma.suma) : "błąd");
}

std::optional<NazwaEdycji> PozycjaPrzepelniajacaKoszty(const PolaOkna& pola) { return Sumuj(pola).przepelniona; }

} // namespace orvik
