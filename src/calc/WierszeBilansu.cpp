#include "calc/WierszeBilansu.h"

#include "calc/OrientacjaOkien.h"
#include "calc/ZyskiWewnetrzne.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>

namespace orvik {

namespace {

struct ElementyWiersza {
    std::size_t liczba;
    const std::string& (*pole)(const TDaneObliczen&, std::size_t);
    const std::string& (*u)(const TDaneObliczen&, std::size_t);
};

using D = const TDaneObliczen&;

const std::array<ElementyWiersza, LiczbaRodzajowPrzegrod> Elementy = {{
    {8, [](D d, std::size_t i) -> const std::string& { return d.scianaZewnPole.at(i); },
     [](D d, std::size_t i) -> const std::string& { return d.scianaZewnU.at(i); }},
    {LiczbaWierszyOkien, [](D d, std::size_t i) -> const std::string& { return d.oknoPole.at(i); },
     [](D d, std::size_t i) -> const std::string& { return d.oknoU.at(i); }},
    {4, [](D d, std::size_t i) -> const std::string& { return d.dachPole.at(i); },
     [](D d, std::size_t i) -> const std::string& { return d.dachU.at(i); }},
    {2, [](D d, std::size_t i) -> const std::string& { return d.stropNadPiwnicaPole.at(i); },
     [](D d, std::size_t i) -> const std::string& { return d.stropNadPiwnicaU.at(i); }},
    {2, [](D d, std::size_t i) -> const std::string& { return d.scianaOddzielajacaPole.at(i); },
     [](D d, std::size_t i) -> const std::string& { return d.scianaOddzielajacaU.at(i); }},
    {1, [](D d, std::size_t) -> const std::string& { return d.podlogaStrefa1Pole; },
     [](D d, std::size_t) -> const std::string& { return d.podlogaStrefa1U; }},
    {1, [](D d, std::size_t) -> const std::string& { return d.podlogaStrefa2Pole; },
     [](D d, std::size_t) -> const std::string& { return d.podlogaStrefa2U; }},
    {3, [](D d, std::size_t i) -> const std::string& { return d.scianaPiwnicyPole.at(i); },
     [](D d, std::size_t i) -> const std::string& { return d.scianaPiwnicyU.at(i); }},
    {1, [](D d, std::size_t) -> const std::string& { return d.stropNadPrzejazdemPole; },
     [](D d, std::size_t) -> const std::string& { return d.stropNadPrzejazdemU; }},
}};

const ElementyWiersza& Wiersz(int wiersz) { return Elementy.at(static_cast<std::size_t>(wiersz)); }

// The factors 70 and 100 are the standard's reduced temperature differences of the unheated
// neighbours and the ground.
constexpr std::array<double, LiczbaRodzajowPrzegrod> WspolczynnikiSezonowe = {
    0.36, 0.36, 0.36, 70 * 0.0036, 70 * 0.0036, 100 * 0.0036, 70 * 0.0036, 0.36, 100 * 0.0036};

} // namespace

std::size_t LiczbaElementow(int wiersz) { return Wiersz(wiersz).liczba; }

const std::string& PoleElementu(const TDaneObliczen& d, int wiersz, std::size_t i) { return Wiersz(wiersz).pole(d, i); }

const std::string& UElementu(const TDaneObliczen& d, int wiersz, std::size_t i) { return Wiersz(wiersz).u(d, i); }

UElementow UWpisane(const TDaneObliczen& d)
{
    return [&d](int wiersz, std::size_t i) { return StrToFloat(UElementu(d, wiersz, i)); };
}

double SumaAU(const TDaneObliczen& d, int wiersz, const UElementow& u, const WagaElementow& waga)
{
    double suma = 0;
    for (std::size_t i = 0; i < LiczbaElementow(wiersz); ++i) {
        const double au = StrToFloat(PoleElementu(d, wiersz, i)) * u(wiersz, i);
        suma += waga ? au * waga(i) : au;
    }
    return suma;
}

double WspolczynnikSezonowy(int wiersz) { return WspolczynnikiSezonowe.at(static_cast<std::size_t>(wiersz)); }

float StopniodniWiersza(const KomorkiStacji& stacja, const TDaneObliczen& d, std::int32_t tw, float sd, int wiersz)
{
    switch (wiersz) {
    case Wiersz(RodzajPrzegrody::Dach): return ObliczStopniodniZProgiem(stacja, tw, StrToInt(d.temperaturaZewnPoddasza));
    case Wiersz(RodzajPrzegrody::StropNadPiwnica): return ObliczStopniodniZProgiem(stacja, tw, StrToInt(d.temperaturaZewnPiwnicy));
    case Wiersz(RodzajPrzegrody::PodlogaStrefa2): return ObliczStopniodniZProgiem(stacja, tw, 8);
    default: return sd;
    }
}

double StratyPrzenikaniaWiersza(bool dokladna, double sumaAU, int wiersz, const KomorkiStacji& stacja,
                                const TDaneObliczen& d, std::int32_t tw, float sd)
{
    // 8,64 · 10⁻⁵ turns W/K times K·day into GJ.
    return dokladna ? 8.64 * sumaAU * 1e-5 * StopniodniWiersza(stacja, d, tw, sd, wiersz)
                    : WspolczynnikSezonowy(wiersz) * sumaAU;
}

double StratyWentylacji(bool dokladna, double cr, double cw, double strumien, float sd)
{
    return dokladna ? cr * 2.94 * cw * strumien * sd * 1e-5 : 0.1368 * strumien;
}

double ZyskiSloneczne(const PolaOkna& okno, const TDaneObliczen& d, const TRElementow& tr)
{
    std::array<std::int32_t, LiczbaWierszyOkien> promieniowanie{};
    for (std::size_t i = 0; i < LiczbaWierszyOkien; ++i)
        promieniowanie[i] = WyznaczPromieniowanieSloneczne(okno.indeks(KontrolkaOrientacjiOkna(i)));
    double suma = 0;
    for (std::size_t i = 0; i < LiczbaWierszyOkien; ++i) suma += tr(i) * StrToFloat(d.oknoPole[i]) * promieniowanie[i];
    return 0.00216 * Single(suma);
}

double ZyskiWewnetrzne(const PolaOkna& okno, const TDaneObliczen& d, bool dokladna)
{
    if (dokladna)
        return double{ObliczZyskiOdMieszkancow(okno)} + ObliczZyskiOdCWU(okno) + ObliczZyskiOdGotowania(okno)
               + ObliczZyskiOdOswietlenia(okno) + ObliczZyskiOdUrzadzen(okno);
    return (StrToFloat(d.liczbaMieszkan) * 275 + StrToFloat(d.liczbaOsob) * 80) * 0.01908
           * Divide(StrToFloat(d.zyskiCieplaProcent), 100);
}

double WspolczynnikMocy(int wiersz) { return wiersz == Wiersz(RodzajPrzegrody::Dach) ? 0.95 : 1.0; }

double RoznicaTemperaturMocy(const TDaneObliczen& d, int wiersz, double dt)
{
    return wiersz == Wiersz(RodzajPrzegrody::StropNadPiwnica) ? StrToFloat(d.temperaturaWewn) - StrToFloat(d.temperaturaZewnPiwnicy) : dt;
}

double MocWentylacji(double dt, double kubatura, double cm, double kubaturaOgrzewana, double odliczenie)
{
    return std::max(0.0, Divide(0.34 * dt * kubatura * cm - odliczenie * kubaturaOgrzewana, 1000));
}

} // namespace orvik
