#include "project/WypelnijProjekt.h"

namespace orvik {

namespace {

WartoscPola Odczytaj(const OknaProjektu& okna, const PoleProjektu& p)
{
    switch (p.wlasciwosc) {
    case Wlasciwosc::Tekst: return okna.tekst(p);
    case Wlasciwosc::Komorka: return okna.komorka(p);
    case Wlasciwosc::Indeks: return std::int32_t{okna.indeks(p)};
    case Wlasciwosc::Zaznaczenie: return okna.zaznaczony(p);
    case Wlasciwosc::ZakladkaWidoczna: return okna.zakladkaWidoczna(p);
    case Wlasciwosc::WierszSiatki: return std::int32_t{okna.wierszSiatki(p)};
    case Wlasciwosc::Kryterium: return std::int32_t{okna.zaznaczony(p) ? 0 : 1};
    case Wlasciwosc::Werdykt:
        for (std::size_t k = 0; k < velu1::EtykietyWerdyktu.size(); ++k)
            if (okna.widoczna(p.forma, velu1::EtykietyWerdyktu[k])) return static_cast<std::int32_t>(k);
        // Every reader takes this byte as a verdict 0..4 and stored files hold 0 here, so a
        // project saved with no verdict shown keeps 0.
        return std::int32_t{0};
    }
    return {};
}

} // namespace

WartosciProjektu WypelnijProjekt(const OknaProjektu& okna)
{
    WartosciProjektu wartosci;
    wartosci.reserve(PolaProjektu().size());
    for (const PoleProjektu& p : PolaProjektu()) wartosci.push_back(Odczytaj(okna, p));
    return wartosci;
}

} // namespace orvik
