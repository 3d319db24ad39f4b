#include "optim/obliczenia/WariantyOkien.h"

#include "optim/obliczenia/LiczbyWynikow.h"
#include "optim/obliczenia/TabelaWariantow.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace orvik {

namespace {

// GJ per m² and year of infiltration per unit of a·l0 and of S53.
constexpr double GJNaInfiltracje = 1.43e-6;

void OpiszDane(PolaOkna& okno, const StronaWynikow& strona, const TParametryWymianyOkna& p, float u0)
{
    okno.ustawTekst(Etykieta(strona, WartoscOkna::U0), TekstLiczby("0.00", u0));
    okno.ustawTekst(Etykieta(strona, WartoscOkna::A0), TekstLiczby("0.00", p.aIstniejacegoOkna));
    okno.ustawTekst(Etykieta(strona, WartoscOkna::L0), TekstLiczby("0.00", p.dlugoscSzczelin));
    okno.ustawTekst(Etykieta(strona, WartoscOkna::Tw), IntToStr(p.tw));
    okno.ustawTekst(Etykieta(strona, WartoscOkna::Tz), IntToStr(p.tz));
}

void OproznijWybrany(PolaOkna& okno, NazwaSiatki siatka)
{
    for (int kolumna = 0; kolumna < KolumnyWariantu; ++kolumna) okno.ustawKomorke(siatka, kolumna, 0, "");
}

} // namespace

float ObliczStopniodniInfiltracji(const KomorkiStacji& komorki, std::int32_t tw)
{
    float suma = 0;
    for (const auto& miesiac : komorki) {
        const double ld = StrToFloat(miesiac[1]);
        if (ld <= 0) continue;
        const double te = StrToFloat(miesiac[0]);
        if (te >= tw) continue;
        suma = Pojedyncza(suma + ld * Power(tw - te, 5.0 / 3.0));
    }
    return suma;
}

void ObliczWariantyOkien(PolaOkna& okno, const StronaWynikow& strona, NazwaListy orientacja,
                         const TParametryWymianyOkna& p, float u0, double uMax, CzesciCenyCiepla& ceny,
                         KomunikatyObliczen& komunikaty)
{
    OpiszDane(okno, strona, p, u0);
    const KomorkiStacji stacja = KomorkiStacjiOkna(okno);
    const float sd = ObliczStopniodni(stacja, p.tw);
    const float om = ceny.czescStala();
    const float oz = ceny.czescZmienna();
    const double dt = static_cast<double>(p.tw) - p.tz;
    const float z = OszczednoscNaU(p.tw, p.tz, sd, om, oz);
    // The price of a GJ saved, the power charge spread over the season's heat.
    const float oe = Pojedyncza(Divide(dt * om, 7.2 * sd) + oz);

    TabelaWariantow tabela(okno, strona.siatkaWariantow);
    tabela.oproznij();
    const int n = std::clamp<int>(p.liczbaWariantow, 0, static_cast<int>(LiczbaWariantow));
    if (n == 0) {
        OproznijWybrany(okno, strona.siatkaWybranego);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const auto w = static_cast<std::size_t>(i);
        tabela.wpisz(0, i, "0.00", p.aWariantow[w]);
        tabela.wpisz(4, i, "0", p.cenyWariantow[w]);
        tabela.wpisz(3, i, "0.00", p.uWariantow[w]);
    }
    const float s53 = ObliczStopniodniInfiltracji(stacja, p.tw);
    const double a0 = p.aIstniejacegoOkna;
    const double l0 = p.dlugoscSzczelin;
    for (int j = 0; j < n; ++j) {
        const auto w = static_cast<std::size_t>(j);
        const double a = p.aWariantow[w];
        tabela.wpisz(1, j, "0.00", a0 - a);
        const double dQinf = tabela.wpisz(2, j, "0.00", s53 * (a0 * l0 - l0 * a) * GJNaInfiltracje);
        const double cena = tabela.liczba(4, j);
        tabela.wpisz(5, j, "0.00", Divide(cena, dQinf * oe + (u0 - p.uWariantow[w]) * z));
    }

    const int wybrany = tabela.najkrotszyZwrot(n);
    if (tabela.liczba(3, wybrany) > uMax)
        komunikaty.informacja(" - " + okno.tekst(orientacja),
                              "Optymalne ekonomicznie rozwiązanie jest niezgodne z wymaganiami Ustawy "
                              "Termomodernizacyjnej (U1 <= 1.9)!!");
    tabela.wybierz(wybrany, strona.siatkaWybranego);
}

} // namespace orvik
