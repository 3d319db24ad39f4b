#include "calc/ObliczE.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/SprawdzenieE.h"
#include "calc/Stopniodni.h"
#include "calc/WierszeBilansu.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <array>
#include <cstdint>

namespace orvik {

using namespace velu1;

namespace {

double Liczba(const std::string& tekst) { return StrToFloat(tekst); }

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
    const bool dokladna = okno.zaznaczony(Dokladna);
    const KomorkiStacji stacja = KomorkiStacjiOkna(okno);
    const std::int32_t tw = StrToInt(d.temperaturaWewn);
    const float sd = ObliczStopniodni(stacja, tw);

    okno.ustawTekst(Edit108, d.kubaturaOgrzewana);
    const float pole = PolePrzegrod(d);
    okno.ustawTekst(Edit109, FormatFloat("0", pole));
    okno.ustawTekst(Edit110, FormatFloat("0.00", Divide(pole, Liczba(d.kubaturaOgrzewana))));

    const UElementow u = UWpisane(d);
    for (int wiersz = 0; wiersz < LiczbaRodzajowPrzegrod; ++wiersz) {
        const float sumaAU = Single(SumaAU(d, wiersz, u));
        const double straty = StratyPrzenikaniaWiersza(dokladna, sumaAU, wiersz, stacja, d, tw, sd);
        okno.ustawKomorke(SG2, 0, wiersz, FormatFloat("0.0", straty));
    }
    okno.ustawTekst(Edit84, FormatFloat("0.0", ZsumujStratyPrzenikania(okno)));

    const float strumien = StrumienPowietrza(d);
    // c_r and c_w are read only in the detailed method.
    const double qv = dokladna ? StratyWentylacji(true, Liczba(okno.tekst(Edit277)), Liczba(okno.tekst(Edit278)), strumien, sd)
                               : StratyWentylacji(false, 0, 0, strumien, sd);
    okno.ustawTekst(Edit88, FormatFloat("0.0", qv));
    okno.ustawTekst(Edit94, FormatFloat("0.0", Pokazana(okno, Edit84) + Pokazana(okno, Edit88)));

    okno.ustawTekst(Edit95, FormatFloat("0.0", ZyskiSloneczne(okno, d, [&d](std::size_t i) { return Liczba(d.oknoTR[i]); })));
    okno.ustawTekst(Edit98, FormatFloat("0.0", ZyskiWewnetrzne(okno, d, dokladna)));
    okno.ustawTekst(Edit115, FormatFloat("0.0", Pokazana(okno, Edit95) + Pokazana(okno, Edit98)));

    okno.ustawTekst(Edit116, FormatFloat("0.0", Pokazana(okno, Edit94) - 0.9 * Pokazana(okno, Edit115)));
    okno.ustawTekst(Edit97,
                    FormatFloat("0.00", Divide(Divide(Pokazana(okno, Edit116), Pokazana(okno, Edit108)), 0.0036)));

    SprawdzWymaganiaE(okno);
}

} // namespace orvik
