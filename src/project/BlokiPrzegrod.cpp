#include "project/BlokiPrzegrod.h"

#include <stdexcept>

namespace orvik {

namespace {

std::array<const TPrzegrodaDoOptymalizacji*, LiczbaSlotow> ZbudujKolejnosc()
{
    using R = RodzajSlotu;
    std::array<const TPrzegrodaDoOptymalizacji*, LiczbaSlotow> kolejnosc{};
    std::size_t i = 0;
    const auto dodaj = [&](R rodzaj, int od, int doNumeru) {
        for (int numer = od; numer <= doNumeru; ++numer) kolejnosc.at(i++) = &Slot(rodzaj, numer);
    };
    dodaj(R::ScianaZewnetrzna, 1, 8);
    dodaj(R::Dach, 1, 1);
    dodaj(R::StropNadPiwnica, 1, 1);
    dodaj(R::Podloga, 1, 1);
    dodaj(R::ScianaPiwnicy, 1, 1);
    dodaj(R::StropNadPrzejazdem, 1, 1);
    dodaj(R::Okno, 1, 1);
    dodaj(R::Dach, 2, 4);
    dodaj(R::StropNadPiwnica, 2, 2);
    dodaj(R::ScianaPiwnicy, 2, 3);
    dodaj(R::Okno, 2, 32);
    if (i != LiczbaSlotow) throw std::logic_error("the record's slot order misses slots");
    return kolejnosc;
}

// Indexed by the slot's page number.
std::array<BlokiPrzegrody, LiczbaSlotow> ZbudujBloki()
{
    std::array<BlokiPrzegrody, LiczbaSlotow> bloki{};
    std::size_t wyniki = PoczatekWynikowPrzegrod, parametry = PoczatekParametrowPrzegrod;
    for (const TPrzegrodaDoOptymalizacji* s : PrzegrodyWKolejnosciPliku()) {
        const BlokiPrzegrody b = {
            wyniki, s->jestOknem() ? RozmiarBlokuWynikowOkna : RozmiarBlokuWynikowPrzegrody,
            parametry, s->jestOknem() ? RozmiarBlokuParametrowOkna : RozmiarBlokuParametrowPrzegrody};
        bloki.at(static_cast<std::size_t>(s->numer - 1)) = b;
        wyniki += b.rozmiarWynikow;
        parametry += b.rozmiarParametrow;
    }
    if (wyniki != KoniecWynikowPrzegrod || parametry != KoniecParametrowPrzegrod)
        throw std::logic_error("the slots' blocks do not fill their regions");
    return bloki;
}

} // namespace

const std::array<const TPrzegrodaDoOptymalizacji*, LiczbaSlotow>& PrzegrodyWKolejnosciPliku()
{
    static const auto kolejnosc = ZbudujKolejnosc();
    return kolejnosc;
}

const BlokiPrzegrody& Bloki(const TPrzegrodaDoOptymalizacji& slot)
{
    static const auto bloki = ZbudujBloki();
    return bloki.at(static_cast<std::size_t>(slot.numer - 1));
}

} // namespace orvik
