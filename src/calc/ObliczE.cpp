#include "calc/ObliczE.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/OrientacjaOkien.h"
#include "calc/SprawdzenieE.h"
#include "calc/Stopniodni.h"
#include "calc/ZyskiWewnetrzne.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <array>
#include <cstdint>

namespace orvik {

using namespace velu1;

namespace {

constexpr int LiczbaRodzajowPrzegrod = 9;

double Liczba(const std::string& tekst) { return StrToFloat(tekst); }

template <std::size_t N> float SumaAU(const std::array<std::string, N>& pole, const std::array<std::string, N>& u)
{
    double suma = 0;
    for (std::size_t i = 0; i < N; ++i) suma += Liczba(pole[i]) * Liczba(u[i]);
    return Single(suma);
}

float SumaAU(const std::string& pole, const std::string& u) { return Single(Liczba(pole) * Liczba(u)); }

// ΣA·U of a partition kind, in the row order of SG2.
float SumaAUWiersza(const TDaneObliczen& d, int wiersz)
{
    switch (wiersz) {
    case 0: return SumaAU(d.scianaZewnPole, d.scianaZewnU);
    case 1: return SumaAU(d.oknoPole, d.oknoU);
    case 2: return SumaAU(d.dachPole, d.dachU);
    case 3: return SumaAU(d.stropNadPiwnicaPole, d.stropNadPiwnicaU);
    case 4: return SumaAU(d.scianaOddzielajacaPole, d.scianaOddzielajacaU);
    case 5: return SumaAU(d.podlogaStrefa1Pole, d.podlogaStrefa1U);
    case 6: return SumaAU(d.podlogaStrefa2Pole, d.podlogaStrefa2U);
    case 7: return SumaAU(d.scianaPiwnicyPole, d.scianaPiwnicyU);
    default: return SumaAU(d.stropNadPrzejazdemPole, d.stropNadPrzejazdemU);
    }
}

// Simplified method: seasonal coefficient of each row [GJ per W/K]; the factors 70 and 100 are
// the standard's reduced temperature differences of the unheated neighbours and the ground.
constexpr std::array<double, LiczbaRodzajowPrzegrod> WspolczynnikUproszczony = {
    0.36, 0.36, 0.36, 70 * 0.0036, 70 * 0.0036, 100 * 0.0036, 70 * 0.0036, 0.36, 100 * 0.0036};

// Detailed method: the degree days of each row. A roof under an unheated attic, a ceiling over an
// unheated basement and the floor's zone II see no colder air than their floor temperature.
float StopniodniWiersza(const KomorkiStacji& stacja, const TDaneObliczen& d, std::int32_t tw, float sd, int wiersz)
{
    switch (wiersz) {
    case 2: return ObliczStopniodniZProgiem(stacja, tw, StrToInt(d.temperaturaZewnPoddasza));
    case 3: return ObliczStopniodniZProgiem(stacja, tw, StrToInt(d.temperaturaZewnPiwnicy));
    case 6: return ObliczStopniodniZProgiem(stacja, tw, 8);
    default: return sd;
    }
}

float PolePrzegrod(const TDaneObliczen& d)
{
    const double pole = Liczba(d.scianyZewnPoleRazem) + Liczba(d.oknaPoleRazem) + Liczba(d.dachPole[0])
                        + Liczba(d.stropNadPiwnicaPole[0]) + Liczba(d.podlogaStrefa1Pole)
                        + Liczba(d.podlogaStrefa2Pole) + Liczba(d.scianaPiwnicyPole[0])
                        + Liczba(d.stropNadPrzejazdemPole) + Liczba(d.dachPole[1]) + Liczba(d.dachPole[2])
                        + Liczba(d.dachPole[3]) + Liczba(d.stropNadPiwnicaPole[1]) + Liczba(d.scianaPiwnicyPole[1])
                        + Liczba(d.scianaPiwnicyPole[2]);
    return Single(pole);
}

// V̇ [m³/h] from the ventilation table.
float StrumienPowietrza(const TDaneObliczen& d)
{
    const double strumien = Liczba(d.liczbaLazienek) * Liczba(d.wymianaNaLazienke)
                            + Liczba(d.liczbaKuchni) * Liczba(d.wymianaNaKuchnie)
                            + Liczba(d.liczbaWC) * Liczba(d.wymianaNaWC)
                            + Liczba(d.liczbaKorytarzy) * Liczba(d.wymianaNaKorytarz)
                            + Liczba(d.iloscWymian) * Liczba(d.kubaturaPomieszczen);
    return Single(strumien);
}

// Qs [GJ]. Every row's orientation is taken before any row's area is read.
double ZyskiSloneczne(const PolaOkna& okno, const TDaneObliczen& d)
{
    std::array<std::int32_t, LiczbaWierszyOkien> promieniowanie{};
    for (std::size_t i = 0; i < LiczbaWierszyOkien; ++i)
        promieniowanie[i] = WyznaczPromieniowanieSloneczne(okno.indeks(KontrolkaOrientacjiOkna(i)));
    double suma = 0;
    for (std::size_t i = 0; i < LiczbaWierszyOkien; ++i)
        suma += Liczba(d.oknoTR[i]) * Liczba(d.oknoPole[i]) * promieniowanie[i];
    return 0.00216 * Single(suma);
}

// Qi [GJ]: the five gains of the detailed method, or the simplified lump per flat and occupant.
double ZyskiWewnetrzne(const PolaOkna& okno, const TDaneObliczen& d, bool dokladna)
{
    if (dokladna)
        return double{ObliczZyskiOdMieszkancow(okno)} + ObliczZyskiOdCWU(okno) + ObliczZyskiOdGotowania(okno)
               + ObliczZyskiOdOswietlenia(okno) + ObliczZyskiOdUrzadzen(okno);
    return (Liczba(d.liczbaMieszkan) * 275 + Liczba(d.liczbaOsob) * 80) * 0.01908
           * Divide(Liczba(d.zyskiCieplaProcent), 100);
}

double Pokazana(const PolaOkna& okno, NazwaEdycji pole) { return StrToFloat(okno.tekst(pole)); }

} // namespace

float ZsumujStratyPrzenikania(const PolaOkna& okno)
{
    float suma = 0;
    for (int wiersz = 0; wiersz < LiczbaRodzajowPrzegrod; ++wiersz)
        suma = Single(suma + StrToFloat(okno.komorka(SG2, 0, wiersz)));
    return suma;
}

void ObliczE(PolaOkna& okno, const TDaneObliczen& d)
{
    const bool dokladna = okno.zaznaczony("Dokladna");
    const KomorkiStacji stacja = KomorkiStacjiOkna(okno);
    const std::int32_t tw = StrToInt(d.temperaturaWewn);
    const float sd = ObliczStopniodni(stacja, tw);

    okno.ustawTekst(Edit108, d.kubaturaOgrzewana);
    const float pole = PolePrzegrod(d);
    okno.ustawTekst(Edit109, FormatFloat("0", pole));
    okno.ustawTekst(Edit110, FormatFloat("0.00", Divide(pole, Liczba(d.kubaturaOgrzewana))));

    for (int wiersz = 0; wiersz < LiczbaRodzajowPrzegrod; ++wiersz) {
        const float sumaAU = SumaAUWiersza(d, wiersz);
        const double straty = dokladna ? 8.64 * sumaAU * 1e-5 * StopniodniWiersza(stacja, d, tw, sd, wiersz)
                                       : WspolczynnikUproszczony[wiersz] * sumaAU;
        okno.ustawKomorke(SG2, 0, wiersz, FormatFloat("0.0", straty));
    }
    okno.ustawTekst(Edit84, FormatFloat("0.0", ZsumujStratyPrzenikania(okno)));

    const float strumien = StrumienPowietrza(d);
    const double qv = dokladna ? Liczba(okno.tekst(Edit277)) * 2.94 * Liczba(okno.tekst(Edit278)) * strumien * sd * 1e-5
                               : 0.1368 * strumien;
    okno.ustawTekst(Edit88, FormatFloat("0.0", qv));
    okno.ustawTekst(Edit94, FormatFloat("0.0", Pokazana(okno, Edit84) + Pokazana(okno, Edit88)));

    okno.ustawTekst(Edit95, FormatFloat("0.0", ZyskiSloneczne(okno, d)));
    okno.ustawTekst(Edit98, FormatFloat("0.0", ZyskiWewnetrzne(okno, d, dokladna)));
    okno.ustawTekst(Edit115, FormatFloat("0.0", Pokazana(okno, Edit95) + Pokazana(okno, Edit98)));

    okno.ustawTekst(Edit116, FormatFloat("0.0", Pokazana(okno, Edit94) - 0.9 * Pokazana(okno, Edit115)));
    okno.ustawTekst(Edit97,
                    FormatFloat("0.00", Divide(Divide(Pokazana(okno, Edit116), Pokazana(okno, Edit108)), 0.0036)));

    SprawdzWymaganiaE(okno);
}

} // namespace orvik
