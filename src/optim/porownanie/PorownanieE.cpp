// "Porównanie E": the seasonal heat demand recalculated with the U values after
// thermo-modernisation, the air stream and coefficients of the ventilation-after window and the
// solar transmittance of the new windows. Unlike "Obliczenie E" its totals are formed from the
// unrounded values.
#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyWentylacjiPo.h"
#include "optim/porownanie/ObliczPorownanie.h"
#include "optim/porownanie/Porownanie.h"

#include "calc/Stopniodni.h"
#include "calc/WierszeBilansu.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cstdint>

namespace orvik {

using namespace velu1;

namespace {

// The largest solar transmittance a replaced window counts with.
constexpr double TRNowegoOkna = 0.64;

// Column 1 the change of the row, column 2 its saving as a share of the losses before.
void WierszStrat(PolaOkna& okno, int r, double qt)
{
    okno.ustawKomorke(StringGrid30, 0, r, FormatFloat("0.0", qt));
    okno.ustawKomorke(StringGrid30, 1, r, TekstStrzezony("0", [&] {
        return Zmiana(PokazanaKomorka(okno, StringGrid30, 0, r), PokazanaKomorka(okno, SG2, 0, r));
    }));
    okno.ustawKomorke(StringGrid30, 2, r, TekstStrzezony("0.0", [&] {
        return Divide(PokazanaKomorka(okno, SG2, 0, r) - PokazanaKomorka(okno, StringGrid30, 0, r),
                      Pokazana(okno, Edit94)) * 100;
    }));
}

} // namespace

WynikiE PorownajE(PolaOkna& okno, const PolaOkna& wentylacjaPo, const TDaneObliczen& d, const UPoModernizacji& u)
{
    const bool dokladna = okno.zaznaczony(velu1::Dokladna);
    const KomorkiStacji stacja = KomorkiStacjiOkna(okno);
    const std::int32_t tw = StrToInt(d.temperaturaWewn);
    const float sd = ObliczStopniodni(stacja, tw);

    const UElementow uPo = UPoModernizacjiElementow(d, u);
    float qt = 0;
    for (int r = 0; r < LiczbaRodzajowPrzegrod; ++r) {
        const float wiersz = Single(StratyPrzenikaniaWiersza(dokladna, SumaAU(d, r, uPo), r, stacja, d, tw, sd));
        WierszStrat(okno, r, wiersz);
        qt = Single(qt + wiersz);
    }
    okno.ustawTekst(Edit126, FormatFloat("0.0", qt));
    okno.ustawTekst(Edit121, TekstStrzezony("0", [&] { return Zmiana(qt, Pokazana(okno, Edit84)); }));
    okno.ustawTekst(Edit146, TekstStrzezony("0.0", [&] {
        return Divide(Pokazana(okno, Edit84) - qt, Pokazana(okno, Edit94)) * 100;
    }));

    const double strumien = Pokazana(wentylacjaPo, velu15::Edit117);
    // c_r and c_w count only in the detailed method, and only then are they read.
    const float qv = Single(dokladna ? StratyWentylacji(true, Pokazana(wentylacjaPo, velu15::EditCr),
                                                        Pokazana(wentylacjaPo, velu15::EditCw), strumien, sd)
                                     : StratyWentylacji(false, 0, 0, strumien, sd));
    okno.ustawTekst(Edit127, FormatFloat("0.0", qv));
    okno.ustawTekst(Edit122, TekstStrzezony("0", [&] { return Zmiana(Pokazana(okno, Edit127), Pokazana(okno, Edit88)); }));
    okno.ustawTekst(Edit147, TekstStrzezony("0.0", [&] {
        return Divide(Pokazana(okno, Edit88) - qv, Pokazana(okno, Edit94)) * 100;
    }));
    okno.ustawTekst(Edit128, FormatFloat("0.0", Pokazana(okno, Edit127) + Pokazana(okno, Edit126)));
    okno.ustawTekst(Edit130, TekstStrzezony("0", [&] {
        return 100 - Divide(static_cast<double>(Round(Pokazana(okno, Edit128))) * 100, Pokazana(okno, Edit94));
    }));

    const float qs = Single(ZyskiSloneczne(okno, d, [&](std::size_t i) {
        const double tr = StrToFloat(d.oknoTR[i]);
        return OknoWymienione(okno, i) ? std::min(tr, TRNowegoOkna) : tr;
    }));
    okno.ustawTekst(Edit123, FormatFloat("0.0", qs));
    okno.ustawTekst(Edit131, TekstStrzezony("0", [&] { return Zmiana(Pokazana(okno, Edit123), Pokazana(okno, Edit95)); }));

    // Thermo-modernisation leaves the internal gains as they were; only the rounding can differ.
    const float qi = Single(ZyskiWewnetrzne(okno, d, dokladna));
    okno.ustawTekst(Edit124, FormatFloat("0.0", qi));
    okno.ustawTekst(Edit132, TekstStrzezony("0", [&] { return Zmiana(Pokazana(okno, Edit124), Pokazana(okno, Edit98)); }));
    okno.ustawTekst(Edit125, FormatFloat("0.0", Pokazana(okno, Edit124) + Pokazana(okno, Edit123)));
    okno.ustawTekst(Edit133, TekstStrzezony("0", [&] { return Zmiana(double{qs} + qi, Pokazana(okno, Edit115)); }));

    const float qh = Single((double{qt} + qv) - 0.9 * (double{qs} + qi));
    okno.ustawTekst(Edit129, FormatFloat("0.0", qh));
    okno.ustawTekst(Edit134, TekstStrzezony("0", [&] { return Zmiana(Pokazana(okno, Edit129), Pokazana(okno, Edit116)); }));

    // The heated volume does not change, so neither does the change of E differ from that of Qh.
    const float ePo = Single(Divide(Divide(qh, StrToFloat(d.kubaturaOgrzewana)), 0.0036));
    okno.ustawTekst(Edit136, FormatFloat("0.00", ePo));
    okno.ustawTekst(Edit137, okno.tekst(Edit134));
    return {ePo, Single(Divide(Divide(qh, StrToFloat(d.powierzchniaOgrzewana)), 0.0036))};
}

} // namespace orvik
