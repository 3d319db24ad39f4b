#include "platform/base/Zakresy.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace orvik {

bool TryLiczbaWZakresie(std::string_view tekst, const Zakres& zakres, double& wartosc)
{
    double liczba = 0;
    if (!TryStrToFloat(tekst, liczba) || !zakres.obejmuje(liczba)) return false;
    wartosc = liczba;
    return true;
}

std::optional<double> LiczbaWZakresie(std::string_view tekst, const Zakres& zakres)
{
    double liczba = 0;
    if (!TryLiczbaWZakresie(tekst, zakres, liczba)) return std::nullopt;
    return liczba;
}

bool TryPojedynczaWZakresie(std::string_view tekst, const Zakres& zakres, float& wartosc)
{
    float liczba = 0;
    if (!TryStrToSingle(tekst, liczba) || !zakres.obejmuje(liczba)) return false;
    wartosc = liczba;
    return true;
}

bool TryCalkowitaWZakresie(std::string_view tekst, const Zakres& zakres, std::int32_t& wartosc)
{
    std::int32_t liczba = 0;
    if (!TryStrToInt(tekst, liczba) || !zakres.obejmuje(liczba)) return false;
    wartosc = liczba;
    return true;
}

double PoleWZakresie(std::string_view tekst, const Zakres& zakres, NazwaPola pole)
{
    const double liczba = FieldToFloat(tekst, pole);
    if (!zakres.obejmuje(liczba))
        throw EFieldConvertError(pole, "\"" + std::string(tekst) + "\" leży poza zakresem wartości tego pola");
    return liczba;
}

std::string KomunikatBlednejWartosci(std::string_view nazwaPola)
{
    return "Wartość podana w polu \"" + std::string(nazwaPola) + "\" jest błędna.";
}

} // namespace orvik
