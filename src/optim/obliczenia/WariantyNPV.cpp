#include "optim/obliczenia/WariantyNPV.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/Stopniodni.h"
#include "optim/obliczenia/LiczbyWynikow.h"
#include "optim/obliczenia/TabelaWariantow.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <limits>

namespace orvik {

namespace {

// GJ saved per m², year and W/(m²·K) of ΔU for each degree day: 86 400 s a day, 10⁻⁹ GJ per J.
constexpr double GJNaStopniodzien = 8.64e-5;
constexpr int WierszePrzedOptimum = 7;

float JednostkowaCenaCiepla(const PolaOkna& okno, const TDaneObliczen& dane)
{
    const bool cieplownia = okno.indeks(velu1::RadioGroup1) == 0;
    return Single(StrToFloat(cieplownia ? dane.kosztJednostkowyCieplownia : dane.kosztJednostkowyKotlownia));
}

void OpiszDane(PolaOkna& okno, const StronaWynikow& strona, const TParametryDociepleniaNPV& p, float u0)
{
    okno.ustawTekst(Etykieta(strona, WartoscPrzegrody::U0), TekstLiczby("0.00", u0));
    okno.ustawTekst(Etykieta(strona, WartoscPrzegrody::Lambda), TekstLiczby("0.000", p.lambdaDocieplenia));
    okno.ustawTekst(Etykieta(strona, WartoscPrzegrody::Tw), IntToStr(p.tw));
    // NPV knows no tz.
    okno.ustawTekst(Etykieta(strona, WartoscPrzegrody::Tz), "");
    for (const NazwaEtykiety& etykieta : {strona.podpisTz, strona.indeksTz, strona.jednostkaTz}) okno.ustawTekst(etykieta, "");
}

} // namespace

float SumaDyskontowa(const TParametryEkonomiczne& e, std::int32_t lata)
{
    const double wzrost = 1 + e.stopaWzrostuKosztow / 100.0;
    const double dyskonto = 1 + e.stopaDyskontowa / 100.0;
    float suma = 0;
    for (std::int32_t i = 1; i <= lata; ++i) suma = Pojedyncza(suma + Divide(Power(wzrost, i), Power(dyskonto, i)));
    return suma;
}

float ObliczNPV(const TParametryDociepleniaNPV& p, std::int64_t t, float c, float u0, float sd, float dyskonto)
{
    const double grubosc = static_cast<double>(t) / 100;
    const double u1 = Divide(1, Divide(1, u0) + Divide(grubosc, p.lambdaDocieplenia));
    return Pojedyncza(dyskonto * c * sd * GJNaStopniodzien * (u0 - u1) - p.kosztStaly - grubosc * p.kosztMaterialu);
}

float ObliczGruboscOptymalna(const TParametryDociepleniaNPV& p, float c, float u0, float sd, float dyskonto)
{
    const double lambda = p.lambdaDocieplenia;
    const double oszczednosc = sd * GJNaStopniodzien * c * dyskonto;
    return Pojedyncza(lambda * Sqrt(Divide(Divide(oszczednosc, lambda), p.kosztMaterialu)) - Divide(lambda, u0));
}

UkladWariantowNPV UkladWariantow(float gruboscOptymalna)
{
    const std::int64_t d = Round(static_cast<double>(gruboscOptymalna) * 100);
    // A thickness is a 32-bit whole number of centimetres.
    if (d > std::numeric_limits<std::int32_t>::max() || d < std::numeric_limits<std::int32_t>::min())
        throw EInvalidOp();
    const std::int64_t pierwsza = std::max<std::int64_t>(d - WierszePrzedOptimum, 1);
    const int wiersz = d >= pierwsza ? static_cast<int>(d - pierwsza) : 0;
    return {d, pierwsza, wiersz};
}

void ObliczWariantyNPV(PolaOkna& okno, const TDaneObliczen& dane, const StronaWynikow& strona,
                       const TParametryEkonomiczne& e, const TParametryDociepleniaNPV& p, float u0)
{
    const float c = JednostkowaCenaCiepla(okno, dane);
    const float sd = ObliczStopniodni(KomorkiStacjiOkna(okno), p.tw);
    const float dyskonto = SumaDyskontowa(e, p.liczbaLat);
    const UkladWariantowNPV uklad = UkladWariantow(ObliczGruboscOptymalna(p, c, u0, sd, dyskonto));
    OpiszDane(okno, strona, p, u0);

    TabelaWariantow tabela(okno, strona.siatkaWariantow);
    for (int wiersz = 0; wiersz < static_cast<int>(LiczbaWariantow); ++wiersz) {
        const std::int64_t t = uklad.pierwszaGrubosc + wiersz;
        const double grubosc = static_cast<double>(t) / 100;
        tabela.wpisz(0, wiersz, IntToStr(t));
        tabela.wpisz(4, wiersz, "0", static_cast<double>(t) * p.kosztMaterialu / 100 + p.kosztStaly);
        const double dR = tabela.wpisz(1, wiersz, "0.00", Divide(grubosc, p.lambdaDocieplenia));
        const double u1 = tabela.wpisz(2, wiersz, "0.00", Divide(1, dR + Divide(1, u0)));
        tabela.wpisz(3, wiersz, "0.00", u0 - u1);
        tabela.wpisz(5, wiersz, "0.00", ObliczNPV(p, t, c, u0, sd, dyskonto));
    }
    tabela.wybierz(uklad.wybranyWiersz, strona.siatkaWybranego);

    okno.ustawTekst(strona.kryterium, "NPV");
    okno.ustawLewo(strona.kryterium, 35);
    okno.ustawTekst(strona.jednostkaKryterium, "[zł/m^2]");
    okno.ustawLewo(strona.jednostkaKryterium, 32);
}

} // namespace orvik

