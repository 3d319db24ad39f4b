#include "optim/porownanie/Porownanie.h"

#include "platform/base/CheckedMath.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace orvik {

double Pokazana(const PolaOkna& okno, NazwaPola pole) { return StrToFloat(okno.tekst(pole)); }

double PokazanaKomorka(const PolaOkna& okno, NazwaSiatki siatka, int kolumna, int wiersz)
{
    return StrToFloat(okno.komorka(siatka, kolumna, wiersz));
}

std::string TekstStrzezony(std::string_view wzorzec, const std::function<double()>& wartosc)
{
    try {
        return FormatFloat(wzorzec, wartosc());
    } catch (const Error&) {
        return "0";
    }
}

double Zmiana(double po, double przed) { return 100 - Divide(100 * po, przed); }

} // namespace orvik
