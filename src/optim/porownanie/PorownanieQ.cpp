// "Porównanie Q": the design heat load recalculated with the U values after thermo-modernisation
// and the room volumes and c_m of the ventilation-after window; Q after is the sum of the
// unrounded rows. Then the operating costs before and after.
#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyWentylacjiPo.h"
#include "optim/porownanie/ObliczPorownanie.h"
#include "optim/porownanie/Porownanie.h"

#include "calc/KosztyEksploatacji.h"
#include "calc/OrientacjaOkien.h"
#include "calc/WierszeBilansu.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

namespace orvik {

using namespace velu1;

namespace {

// A ventilation row of StringGrid31 (0 above 12 h a day, 1 below) and its change.
void WierszWentylacji(PolaOkna& okno, int r, float qw)
{
    okno.ustawKomorke(StringGrid31, 0, r, FormatFloat("0.0", qw));
    okno.ustawKomorke(StringGrid31, 1, r, TekstStrzezony("0", [&] {
        return Zmiana(PokazanaKomorka(okno, StringGrid31, 0, r), PokazanaKomorka(okno, SG4, 0, r));
    }));
}

} // namespace

float PorownajQ(PolaOkna& okno, const PolaOkna& wentylacjaPo, const TDaneObliczen& d, const UPoModernizacji& u)
{
    const double dt = StrToFloat(d.temperaturaWewn) - StrToFloat(d.temperaturaZewn);
    const UElementow uPo = UPoModernizacjiElementow(d, u);
    const WagaElementow orientacja = [&okno](std::size_t i) {
        return WyznaczWspolczynnikOrientacji(okno.indeks(KontrolkaOrientacjiOkna(i)));
    };

    float q = 0;
    for (int r = 0; r < LiczbaRodzajowPrzegrod; ++r) {
        const double au = SumaAU(d, r, uPo, r == Wiersz(RodzajPrzegrody::Okno) ? orientacja : WagaElementow{});
        const float wiersz = Single(Divide(au * WspolczynnikMocy(r) * RoznicaTemperaturMocy(d, r, dt), 1000));
        okno.ustawKomorke(StringGrid32, 0, r, FormatFloat("0.0", wiersz));
        okno.ustawKomorke(StringGrid32, 1, r, TekstStrzezony("0", [&] {
            return Zmiana(PokazanaKomorka(okno, StringGrid32, 0, r), PokazanaKomorka(okno, SG3, 0, r));
        }));
        q = Single(q + wiersz);
    }

    const double cm = okno.zaznaczony(velu1::Uproszczona) ? 1.0 : Pokazana(wentylacjaPo, velu15::EditCm);
    const double v = StrToFloat(d.kubaturaOgrzewana);
    const float ponizej12h = Single(MocWentylacji(dt, Pokazana(wentylacjaPo, velu15::Edit81), cm, v, OdliczeniePonizej12h));
    WierszWentylacji(okno, 1, ponizej12h);
    const float powyzej12h = Single(MocWentylacji(dt, Pokazana(wentylacjaPo, velu15::Edit82), cm, v, OdliczeniePowyzej12h));
    WierszWentylacji(okno, 0, powyzej12h);

    q = Single(double{q} + ponizej12h + powyzej12h);
    okno.ustawTekst(Edit120, FormatFloat("0.0", q));
    okno.ustawTekst(Edit135, TekstStrzezony("0", [&] { return Zmiana(q, Pokazana(okno, Edit85)); }));
    return q;
}

void PorownajKoszty(PolaOkna& okno, const TDaneObliczen& d)
{
    okno.ustawTekst(LabelRoczneKosztyPrzed, okno.tekst(LabelRoczneKoszty));
    okno.ustawTekst(LabelMiesieczneKosztyPrzed, okno.tekst(LabelMiesieczneKoszty));
    const double koszt = Pokazana(okno, Edit129) * CenaJednostkowaCiepla(d);
    okno.ustawTekst(LabelRoczneKosztyPo, FormatFloat("0", koszt));
    okno.ustawTekst(LabelMiesieczneKosztyPo,
                    FormatFloat("0.0", Divide(Divide(koszt, 12), StrToFloat(d.powierzchniaOgrzewana))));
    // The saving follows the two annual costs as shown, in whole złoty.
    const double przed = Pokazana(okno, LabelRoczneKosztyPrzed);
    const double po = Pokazana(okno, LabelRoczneKosztyPo);
    okno.ustawTekst(LabelRoczneOszczednosciZl, FormatFloat("0", przed - po));
    // A free heat source passes the cost check with a warning: its percentage is "0", not a
    // division by zero that would hide every result of the run.
    okno.ustawTekst(LabelRoczneOszczednosciProc, TekstStrzezony("0", [&] { return Zmiana(po, przed); }));
}

} // namespace orvik
