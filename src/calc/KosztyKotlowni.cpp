#include "calc/KosztyKotlowni.h"

#include "platform/base/CheckedMath.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <string>

namespace orvik {

namespace {

// Both texts filled and numbers.
bool DwieLiczby(const std::string& a, const std::string& b, double& x, double& y)
{
    return !a.empty() && !b.empty() && TryStrToFloat(a, x) && TryStrToFloat(b, y);
}

} // namespace

void ObliczZuzyciePaliwa(PolaOkna& pola)
{
    double cieplo = 0, wartoscOpalowa = 0;
    if (!DwieLiczby(pola.tekst("Edit114"), pola.tekst("Edit100"), cieplo, wartoscOpalowa)) {
        pola.ustawTekst("Edit101", "");
        return;
    }
    pola.ustawTekst("Edit101", FormatFloat("0.000", Single(Divide(cieplo, wartoscOpalowa))));
}

void ObliczZuzycieCiepla(PolaOkna& pola)
{
    double wartoscOpalowa = 0, paliwo = 0;
    if (!DwieLiczby(pola.tekst("Edit100"), pola.tekst("Edit101"), wartoscOpalowa, paliwo)) {
        pola.ustawTekst("Edit114", "");
        return;
    }
    pola.ustawTekst("Edit114", FormatFloat("0.00", Single(wartoscOpalowa * paliwo)));
}

void ObliczCeneCiepla(PolaOkna& pola)
{
    std::string cena;
    double koszty = 0, cieplo = 0;
    if (DwieLiczby(pola.tekst("Edit113"), pola.tekst("Edit114"), koszty, cieplo)) {
        try {
            cena = FormatFloat("0.00", Single(Divide(koszty, cieplo)));
        } catch (const EZeroDivide&) {
        } catch (const EInvalidOp&) {
        }
    }
    pola.ustawTekst("Edit111", cena);
}

void SumujKosztyKotlowni(PolaOkna& pola)
{
    float suma = 0;
    for (const auto& pozycja : PozycjeKosztowKotlowni) {
        const std::string tekst = pola.tekst(std::string(pozycja.pole));
        if (tekst.empty()) continue;
        double wartosc = 0;
        if (!TryStrToFloat(tekst, wartosc)) {
            pola.ustawTekst("Edit113", "błąd");
            return;
        }
        suma = Single(suma + wartosc);
    }
    pola.ustawTekst("Edit113", FormatFloat("0.00", suma));
}

} // namespace orvik
