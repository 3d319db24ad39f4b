#include "optim/obliczenia/WariantySPBT.h"

#include "calc/Stopniodni.h"
#include "optim/obliczenia/LiczbyWynikow.h"
#include "optim/obliczenia/TabelaWariantow.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

namespace orvik {

namespace {

constexpr int NajcienszaIzolacja = 6; // [cm], row 0
constexpr int OstatniWiersz = static_cast<int>(LiczbaWariantow) - 1;

void OpiszDane(PolaOkna& okno, const StronaWynikow& strona, const TParametryDociepleniaSPBT& p, float u0)
{
    okno.ustawTekst(Etykieta(strona, WartoscPrzegrody::U0), TekstLiczby("0.00", u0));
    okno.ustawTekst(Etykieta(strona, WartoscPrzegrody::Lambda), TekstLiczby("0.000", p.lambdaDocieplenia));
    okno.ustawTekst(Etykieta(strona, WartoscPrzegrody::Tw), IntToStr(p.tw));
    okno.ustawTekst(Etykieta(strona, WartoscPrzegrody::Tz), IntToStr(p.tz));
    okno.ustawTekst(strona.podpisTz, "tz  =");
    okno.ustawTekst(strona.indeksTz, "0");
    okno.ustawTekst(strona.jednostkaTz, "°C");
}

} // namespace

void ObliczWariantySPBT(PolaOkna& okno, const StronaWynikow& strona, const TParametryDociepleniaSPBT& p,
                        float u0, double uMax, CzesciCenyCiepla& ceny)
{
    OpiszDane(okno, strona, p, u0);
    const float sd = ObliczStopniodni(KomorkiStacjiOkna(okno), p.tw);
    const float om = ceny.czescStala();
    const float oz = ceny.czescZmienna();
    const float z = OszczednoscNaU(p.tw, p.tz, sd, om, oz);

    TabelaWariantow tabela(okno, strona.siatkaWariantow);
    for (int wiersz = 0; wiersz <= OstatniWiersz; ++wiersz) {
        const int d = wiersz + NajcienszaIzolacja;
        tabela.wpisz(0, wiersz, IntToStr(d));
        const double cena = tabela.wpisz(4, wiersz, "0", p.cenyDocieplenia[static_cast<std::size_t>(wiersz)]);
        const double dR = tabela.wpisz(1, wiersz, "0.00", Divide(d * 0.01, p.lambdaDocieplenia));
        const double u1 = tabela.wpisz(2, wiersz, "0.00", Divide(1, dR + Divide(1, u0)));
        const double dU = tabela.wpisz(3, wiersz, "0.00", u0 - u1);
        tabela.wpisz(5, wiersz, "0.00", Divide(cena, dU * z));
    }

    int wybrany = tabela.najkrotszyZwrot(static_cast<int>(LiczbaWariantow));
    // The law asks for the thicker rows until U meets the maximum; with none, the thickest.
    while (tabela.liczba(2, wybrany) > uMax && wybrany < OstatniWiersz) ++wybrany;
    tabela.wybierz(wybrany, strona.siatkaWybranego);

    okno.ustawTekst(strona.kryterium, "SPBT");
    okno.ustawLewo(strona.kryterium, 31);
    okno.ustawTekst(strona.jednostkaKryterium, "[lata]");
    okno.ustawLewo(strona.jednostkaKryterium, 40);
}

} // namespace orvik
