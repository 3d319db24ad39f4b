#include "project/KolejnoscOdczytu.h"

#include "project/BlokiPrzegrod.h"

#include <algorithm>
#include <stdexcept>

namespace orvik {

namespace {

// The index of the first field at or after the offset.
std::size_t Granica(std::size_t offset)
{
    const auto& pola = PolaProjektu();
    return static_cast<std::size_t>(
        std::lower_bound(pola.begin(), pola.end(), offset, [](const PoleProjektu& p, std::size_t o) { return p.offset < o; }) -
        pola.begin());
}

class Kolejnosc {
public:
    // Every field starting from `pierwszy` through `ostatni`, both offsets of the record.
    void pola(std::size_t pierwszy, std::size_t ostatni) { kroki_.push_back({Granica(pierwszy), Granica(ostatni + 1)}); }
    void akcja(AkcjaOdczytu a) { kroki_.push_back({0, 0, true, a}); }
    void akcja(AkcjaOdczytu a, std::size_t offset) { kroki_.push_back({0, 0, true, a, IndeksPola(offset)}); }
    void etykiety(const TPrzegrodaDoOptymalizacji& s)
    {
        kroki_.push_back({0, 0, true, AkcjaOdczytu::EtykietyKryterium, BezPola, &s});
    }
    // The E and Q results, each tab shown by its first stored value.
    void wynikiEQ()
    {
        akcja(AkcjaOdczytu::ZakladkaE, 10853);
        pola(10853, 11374);
        akcja(AkcjaOdczytu::ZakladkaQ, 11375);
        pola(11375, 11626);
    }
    // The assessment: its tab, its labels, the verdict.
    void ocena()
    {
        akcja(AkcjaOdczytu::ZakladkaOceny, 68492);
        pola(68492, 68568);
        akcja(AkcjaOdczytu::Werdykt, 68569);
    }
    // Every page's parameter block in the load's page order.
    void parametry()
    {
        for (const TPrzegrodaDoOptymalizacji* s : StronyWKolejnosciOdczytu()) {
            const BlokiPrzegrody& b = Bloki(*s);
            pola(b.parametry, b.parametry + b.rozmiarParametrow - 1);
        }
    }
    std::vector<KrokOdczytu> kroki() && { return std::move(kroki_); }

private:
    std::vector<KrokOdczytu> kroki_;
};

std::vector<KrokOdczytu> Zbuduj()
{
    using A = AkcjaOdczytu;
    Kolejnosc k;
    k.pola(91422, 91773); // window and door descriptions
    k.pola(11, 1626);     // formal data; the investor address after the building address it copies
    k.pola(10195, 10458); // the weather-station grid, before the station name that could reload it
    k.pola(1627, 1830);
    k.pola(9124, 9276);   // Edit83, design temperature, station name
    k.pola(1831, 7644);   // partitions and window rows; the totals after their inputs
    k.pola(9328, 9359);   // window orientations
    k.akcja(A::PodpisyOkien);
    k.pola(7645, 9123);   // the rest of the inputs; the air stream after its inputs
    k.akcja(A::ProdukcjaCiepla, 10848);
    k.pola(10459, 10459); // heating mode
    k.pola(10461, 10586); // district heating; the price after its inputs
    k.akcja(A::Paliwo, 10460);
    // The unit heat price comes before the cost items, whose changes recompute it.
    k.pola(10587, 10838);
    k.pola(10839, 10845);
    k.pola(9277, 9327);
    k.pola(10074, 10194);
    k.akcja(A::PodpisyPrzegrod);
    k.pola(9360, 10073);
    k.pola(91222, 91309);
    k.akcja(A::PodpisyScian);
    k.akcja(A::TrybPracy, 10852);
    k.akcja(A::Metoda, 91774);
    k.pola(91775, 92409);
    k.wynikiEQ();
    k.pola(92410, 92497);
    k.akcja(A::Kryterium, 11628);
    // The main window's page bytes: walls and windows 1-8, then the rows 9-32, then the rest.
    k.pola(91310, 91327);
    k.pola(91342, 91365);
    k.pola(91328, 91341);
    const auto strony = StronyWKolejnosciOdczytu();
    for (const TPrzegrodaDoOptymalizacji* s : strony) {
        const BlokiPrzegrody& b = Bloki(*s);
        k.pola(b.wyniki, b.wyniki + b.rozmiarWynikow - 1);
        if (!s->jestOknem()) k.etykiety(*s);
    }
    k.ocena();
    k.parametry();
    k.pola(88994, 89006);
    // The ventilation-after window: Label2 first, Edit117 and Label4 over what the inputs' handler
    // computed.
    k.pola(89620, 89670);
    k.pola(89008, 89619);
    k.pola(89671, 89772);
    k.pola(89773, 91221); // the comparison
    return std::move(k).kroki();
}

// The versions 1.0 and 1.2: no orientations, result blocks or page bytes are read; the fuel comes
// after the district-heating fields; the optimisation inputs and the fields of the later windows
// come last, and the result pages of walls and window rows 1-8 are captioned at the end.
std::vector<KrokOdczytu> ZbudujWersje1(bool wersja12)
{
    using A = AkcjaOdczytu;
    Kolejnosc k;
    k.akcja(A::Orientacje);
    k.pola(11, 1626);
    k.pola(10195, 10458);
    k.pola(1627, 1830);
    k.pola(9124, 9276);
    k.pola(1831, 9123);
    k.pola(10459, 10459);
    k.pola(10461, 10586);
    k.akcja(A::Paliwo, 10460);
    k.pola(10587, 10845);
    k.pola(9277, 9327);
    k.akcja(A::TrybPracy, 10852);
    k.wynikiEQ();
    k.akcja(A::Kryterium, 11628);
    k.ocena();
    // The pages the file holds, in the current order: walls, window row 1, the other opaque ones.
    k.parametry();
    k.pola(88994, 89006);
    if (wersja12) {
        k.pola(89620, 89670);
        k.pola(89008, 89619);
        k.pola(89773, 91309); // the comparison, the wall descriptions
    } else {
        k.akcja(A::OpisyNumerami);
    }
    k.akcja(A::PodpisyScian);
    k.akcja(A::PodpisyOkien);
    return std::move(k).kroki();
}

} // namespace

std::size_t IndeksPola(std::size_t offset)
{
    const std::size_t i = Granica(offset);
    if (i == PolaProjektu().size() || PolaProjektu()[i].offset != offset)
        throw std::logic_error("no project field at " + std::to_string(offset));
    return i;
}

std::vector<const TPrzegrodaDoOptymalizacji*> StronyWKolejnosciOdczytu()
{
    const auto& plik = PrzegrodyWKolejnosciPliku();
    std::vector<const TPrzegrodaDoOptymalizacji*> strony;
    const auto dodaj = [&](auto warunek) {
        for (const TPrzegrodaDoOptymalizacji* s : plik)
            if (warunek(*s)) strony.push_back(s);
    };
    dodaj([](const auto& s) { return s.rodzaj == RodzajSlotu::ScianaZewnetrzna; });
    for (int wiersz = 1; wiersz <= 8; ++wiersz) strony.push_back(&SlotOkna(wiersz));
    dodaj([](const auto& s) { return !s.jestOknem() && s.rodzaj != RodzajSlotu::ScianaZewnetrzna; });
    for (int wiersz = 9; wiersz <= 32; ++wiersz) strony.push_back(&SlotOkna(wiersz));
    return strony;
}

const std::vector<KrokOdczytu>& KolejnoscOdczytu()
{
    static const std::vector<KrokOdczytu> kroki = Zbuduj();
    return kroki;
}

const std::vector<KrokOdczytu>& KolejnoscOdczytu(UkladProjektu uklad)
{
    static const std::vector<KrokOdczytu> wersja10 = ZbudujWersje1(false);
    static const std::vector<KrokOdczytu> wersja12 = ZbudujWersje1(true);
    switch (uklad) {
    case UkladProjektu::Wersja10: return wersja10;
    case UkladProjektu::Wersja12: return wersja12;
    default: return KolejnoscOdczytu();
    }
}

} // namespace orvik
