// After the partitions have been optimised: the ventilation after thermo-modernisation, then the
// building recalculated with the U after and set beside the existing one on "Ocena budynku".
#include "app/PolaFormy.h"
#include "app/velu1_poTermomodernizacji.h"
#include "auxiliary/okna/OknoInformacji.h"
#include "auxiliary/okna/helpWspKorWent.h"
#include "auxiliary/okna/velu10.h"
#include "calc/NazwyWentylacjiPo.h"
#include "optim/porownanie/ObliczPorownanie.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "platform/ui/PokazZamiast.h"
#include "platform/ui/TabSheet.h"

namespace orvik {

OcenaPoTermomodernizacji::OcenaPoTermomodernizacji(TForm& okno, TTabSheet& zakladkaOceny)
    : okno_(okno), zakladkaOceny_(zakladkaOceny)
{
}

void OcenaPoTermomodernizacji::PoTermomodernizacji()
{
    PolaFormy pola(okno_);
    // The analysis sends its air exchange into the ventilation-after window.
    auto analizaWymiany = [] {
        Form10->UstawCelPrzeslania(CelPrzeslania::WentylacjaPo);
        Form10->ShowModal();
    };
    auto pokazPomoc = [](TControl& pole) {
        wywolujacyPomoc = 15;
        PokazObokPola(*Form40, pole);
        Form40->BringToFront();
    };
    Form15->PolaczOknoGlowne({.pola = &pola,
                              .analizaWymiany = analizaWymiany,
                              .pokazPomoc = pokazPomoc,
                              .ukryjPomoc = [] { Form40->Hide(); }});
    {
        struct Odlacz {
            ~Odlacz() { Form15->PolaczOknoGlowne({}); }
        } odlacz;
        PokazZamiast(okno_, *Form15);
    }

    ZbierzUPo(pola, daneObliczen, uPoModernizacji);
    PolaFormy wentylacjaPo(*Form15);
    ObliczPorownanie(pola, wentylacjaPo, daneObliczen, uPoModernizacji);
    zakladkaOceny_.SetTabVisible(true);
}

bool OcenaPoTermomodernizacji::SprawdzKompletnoscOptymalizacji()
{
    // The optimisation window is read only when its tab shows an optimisation to check.
    return orvik::SprawdzKompletnoscOptymalizacji(PolaFormy([]() -> TForm& { return *Form5; }), PolaFormy(okno_));
}

} // namespace orvik
