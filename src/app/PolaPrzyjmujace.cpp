#include "app/PolaPrzyjmujace.h"

#include "app/SprawdzaneDane.h"
#include "optim/okna/velu15.h"
#include "platform/services/Services.h"

namespace orvik {

bool PolaPrzyjmujace::przyjmij(const std::vector<PrzeslanyTekst>& teksty)
{
    for (const PrzeslanyTekst& t : teksty) {
        const std::optional<ZakresPola> pole = zakresy_(t.pole);
        if (pole && !LiczbaWZakresie(t.tekst, pole->zakres)) {
            ShowMessage(" - Błędne dane", KomunikatBlednejWartosci(pole->nazwa), MsgIcon::Warning);
            return false;
        }
    }
    return PolaFormy::przyjmij(teksty);
}

std::optional<ZakresPola> ZakresPolaOknaGlownego(const PolaOkna& okno, NazwaEdycji pole)
{
    const KrokSprawdzania* krok = KrokPola(pole);
    if (!krok) return std::nullopt;
    return ZakresPola{krok->zakres, NazwaZWzorca(krok->nazwa, krok->zrodloNazwy ? okno.tekst(*krok->zrodloNazwy) : "")};
}

std::unique_ptr<PolaOkna> PolaPrzyjmujaceOknaGlownego(TForm& okno)
{
    const PolaFormy pola(okno);
    return std::make_unique<PolaPrzyjmujace>(okno, [pola](NazwaEdycji pole) { return ZakresPolaOknaGlownego(pola, pole); });
}

std::unique_ptr<PolaOkna> PolaPrzyjmujaceWentylacjiPo(TForm15& okno)
{
    return std::make_unique<PolaPrzyjmujace>(okno, &TForm15::ZakresPolaWentylacji);
}

} // namespace orvik
