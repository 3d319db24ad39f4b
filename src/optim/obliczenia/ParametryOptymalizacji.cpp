#include "optim/obliczenia/ParametryOptymalizacji.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace orvik {

namespace {

float Rzeczywista(const std::string& tekst)
{
    float wartosc = 0;
    if (!TryStrToSingle(tekst, wartosc)) throw EConvertError("'" + tekst + "' nie jest poprawną liczbą rzeczywistą");
    return wartosc;
}

} // namespace

bool KolumnaWariantuWypelniona(const TekstyOkna& teksty, std::size_t kolumna)
{
    return !teksty.u[kolumna].empty() && !teksty.a[kolumna].empty() && !teksty.ceny[kolumna].empty();
}

TParametryDociepleniaSPBT ParametryDociepleniaSPBT(const TekstyPrzegrody& teksty)
{
    TParametryDociepleniaSPBT p;
    p.lambdaDocieplenia = Rzeczywista(teksty.lambda);
    for (std::size_t i = 0; i < LiczbaWariantow; ++i) p.cenyDocieplenia[i] = Rzeczywista(teksty.ceny[i]);
    p.tw = StrToInt(teksty.tw);
    p.tz = StrToInt(teksty.tz);
    return p;
}

TParametryDociepleniaNPV ParametryDociepleniaNPV(const TekstyPrzegrody& teksty)
{
    TParametryDociepleniaNPV p;
    p.lambdaDocieplenia = Rzeczywista(teksty.lambda);
    p.tw = StrToInt(teksty.tw);
    p.liczbaLat = StrToInt(teksty.liczbaLat);
    p.kosztStaly = Rzeczywista(teksty.kosztStaly);
    p.kosztMaterialu = Rzeczywista(teksty.kosztMaterialu);
    return p;
}

TParametryEkonomiczne ParametryEkonomiczne(const TekstyEkonomiczne& teksty)
{
    return {Rzeczywista(teksty.stopaDyskontowa), Rzeczywista(teksty.stopaWzrostuKosztow)};
}

TParametryWymianyOkna ParametryWymianyOkna(const TekstyOkna& teksty)
{
    TParametryWymianyOkna p;
    p.aIstniejacegoOkna = Rzeczywista(teksty.aIstniejacegoOkna);
    p.dlugoscSzczelin = Rzeczywista(teksty.dlugoscSzczelin);
    std::size_t n = 0;
    for (std::size_t kolumna = 0; kolumna < LiczbaWariantow; ++kolumna) {
        if (!KolumnaWariantuWypelniona(teksty, kolumna)) continue;
        p.uWariantow[n] = Rzeczywista(teksty.u[kolumna]);
        p.aWariantow[n] = Rzeczywista(teksty.a[kolumna]);
        p.cenyWariantow[n] = Rzeczywista(teksty.ceny[kolumna]);
        ++n;
    }
    p.liczbaWariantow = static_cast<std::int32_t>(n);
    p.tw = StrToInt(teksty.tw);
    p.tz = StrToInt(teksty.tz);
    return p;
}

} // namespace orvik
