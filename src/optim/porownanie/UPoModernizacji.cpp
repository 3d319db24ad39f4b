#include "optim/porownanie/UPoModernizacji.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyWentylacjiPo.h"
#include "platform/base/Numbers.h"

#include <optional>

namespace orvik {

UPoModernizacji uPoModernizacji{};

namespace {

bool Zoptymalizowany(const PolaOkna& okno, bool zakladkaWidoczna, const TPrzegrodaDoOptymalizacji& slot)
{
    return zakladkaWidoczna && !okno.komorka(slot.wyniki.siatkaWybranego, 2, 0).empty()
           && okno.widoczny(slot.wyniki.zakladka);
}

std::optional<RodzajSlotu> RodzajWiersza(int wiersz)
{
    switch (wiersz) {
    case Wiersz(RodzajPrzegrody::ScianaZewnetrzna): return RodzajSlotu::ScianaZewnetrzna;
    case Wiersz(RodzajPrzegrody::Okno): return RodzajSlotu::Okno;
    case Wiersz(RodzajPrzegrody::Dach): return RodzajSlotu::Dach;
    case Wiersz(RodzajPrzegrody::StropNadPiwnica): return RodzajSlotu::StropNadPiwnica;
    case Wiersz(RodzajPrzegrody::PodlogaStrefa1): return RodzajSlotu::Podloga;
    case Wiersz(RodzajPrzegrody::ScianaPiwnicy): return RodzajSlotu::ScianaPiwnicy;
    case Wiersz(RodzajPrzegrody::StropNadPrzejazdem): return RodzajSlotu::StropNadPrzejazdem;
    default: return std::nullopt;
    }
}

const TPrzegrodaDoOptymalizacji* SlotElementu(int wiersz, std::size_t i)
{
    const std::optional<RodzajSlotu> rodzaj = RodzajWiersza(wiersz);
    if (!rodzaj) return nullptr;
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
        if (slot.rodzaj == *rodzaj && slot.numerWRodzaju == static_cast<int>(i) + 1) return &slot;
    return nullptr;
}

} // namespace

void ZbierzUPo(const PolaOkna& okno, const TDaneObliczen& dane, UPoModernizacji& u)
{
    const bool zakladkaWidoczna = okno.widoczny(velu1::TabSheet4);
    std::array<const TPrzegrodaDoOptymalizacji*, LiczbaSlotow> wgIndeksu{};
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
        wgIndeksu.at(static_cast<std::size_t>(slot.indeksUPo)) = &slot;
    for (std::size_t indeks = 0; indeks < LiczbaSlotow; ++indeks) {
        const TPrzegrodaDoOptymalizacji& slot = *wgIndeksu[indeks];
        const std::string tekst = Zoptymalizowany(okno, zakladkaWidoczna, slot)
                                      ? okno.komorka(slot.wyniki.siatkaWybranego, slot.wyniki.kolumnaU, 0)
                                      : slot.uWDanych(dane);
        u[indeks] = Single(StrToFloat(tekst));
    }
}

UElementow UPoModernizacjiElementow(const TDaneObliczen& dane, const UPoModernizacji& u)
{
    return [&dane, &u](int wiersz, std::size_t i) -> double {
        if (const TPrzegrodaDoOptymalizacji* slot = SlotElementu(wiersz, i))
            return u.at(static_cast<std::size_t>(slot->indeksUPo));
        return StrToFloat(UElementu(dane, wiersz, i));
    };
}

bool OknoWymienione(const PolaOkna& okno, std::size_t wiersz)
{
    return okno.widoczny(velu1::TabSheet4) && okno.widoczny(SlotOkna(static_cast<int>(wiersz) + 1).wyniki.zakladka);
}

} // namespace orvik
