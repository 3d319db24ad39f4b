// "Ocena energetyczna": the building after thermo-modernisation beside the existing one, and the
// existing building's score: its design heat load after as a percentage of before.
#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyWentylacjiPo.h"
#include "optim/porownanie/ObliczPorownanie.h"
#include "optim/porownanie/Porownanie.h"

#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"

#include <array>

namespace orvik {

using namespace velu1;

namespace {

struct Werdykt {
    NazwaKontrolki<KlasaKontrolki::Etykieta> etykieta;
    float od, doWlacznie; // the band, tested with single-precision bounds
    bool gornaWlacznie;
};

// Best first; only the top band includes its upper bound.
constexpr std::array<Werdykt, 5> Werdykty = {{
    {Label687, 85.0F, 100.0F, true},
    {Label688, 70.0F, 85.0F, false},
    {Label689, 60.0F, 70.0F, false},
    {Label690, 45.0F, 60.0F, false},
    {Label691, 0.0F, 45.0F, false},
}};

} // namespace

std::optional<NazwaEtykiety> WerdyktOceny(float p)
{
    for (const Werdykt& w : Werdykty)
        if (p >= w.od && (w.gornaWlacznie ? p <= w.doWlacznie : p < w.doWlacznie)) return w.etykieta;
    return std::nullopt;
}

void OcenEnergetycznie(PolaOkna& okno, const TDaneObliczen& d, const WynikiE& e, float qPo)
{
    okno.ustawTekst(Label673, FormatFloat("0.00", e.ePo));
    okno.ustawTekst(Label675, FormatFloat("0.00", e.ePoNaM2));
    okno.ustawTekst(Label674, okno.tekst(Edit97));
    okno.ustawTekst(Label676, FormatFloat("0.00", Divide(Divide(Pokazana(okno, Edit116),
                                                                StrToFloat(d.powierzchniaOgrzewana)), 0.0036)));
    okno.ustawTekst(Label681, FormatFloat("0.0", qPo));
    okno.ustawTekst(Label682, okno.tekst(Edit85));

    const float p = Single(Divide(qPo, Pokazana(okno, Edit85)) * 100);
    okno.ustawTekst(Label686, FormatFloat("0", p));
    // Never an earlier run's verdict beside this score: all are hidden before one is shown.
    for (const Werdykt& w : Werdykty) okno.ustawWidoczny(w.etykieta, false);
    if (const std::optional<NazwaEtykiety> werdykt = WerdyktOceny(p)) okno.ustawWidoczny(*werdykt, true);
}

void ObliczPorownanie(PolaOkna& okno, const PolaOkna& wentylacjaPo, const TDaneObliczen& dane, const UPoModernizacji& u)
{
    const WynikiE e = PorownajE(okno, wentylacjaPo, dane, u);
    const float qPo = PorownajQ(okno, wentylacjaPo, dane, u);
    PorownajKoszty(okno, dane);
    OcenEnergetycznie(okno, dane, e, qPo);
}

bool SprawdzKompletnoscOptymalizacji(const PolaOkna& oknoOptymalizacji, const PolaOkna& okno)
{
    // Without the tab nothing was optimised: no pair can change the answer.
    if (!okno.widoczny(TabSheet4)) return false;
    bool zgodne = true;
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji()) {
        // Window rows 9 to 32 take no part.
        if (slot.jestOknem() && slot.numerWRodzaju > 8) continue;
        if (oknoOptymalizacji.zaznaczony(slot.poleWyboru) != oknoOptymalizacji.widoczny(slot.zakladka)) zgodne = false;
    }
    return zgodne;
}

} // namespace orvik
