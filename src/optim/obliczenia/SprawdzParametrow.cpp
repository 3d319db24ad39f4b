#include "optim/obliczenia/SprawdzParametrow.h"

#include "platform/base/Numbers.h"

namespace orvik {

namespace {

bool Rzeczywista(const std::string& tekst)
{
    float wartosc = 0;
    return TryStrToSingle(tekst, wartosc);
}

bool Calkowita(const std::string& tekst)
{
    std::int32_t wartosc = 0;
    return TryStrToInt(tekst, wartosc);
}

bool LiczbaLat(const std::string& tekst)
{
    std::int32_t lata = 0;
    return TryStrToInt(tekst, lata) && lata <= NajwiekszaLiczbaLat;
}

// One step of a check: the field and whether its text is accepted.
struct Krok {
    BlednePole pole;
    bool dobry;
};

std::optional<BlednePole> PierwszyBledny(std::initializer_list<Krok> kroki)
{
    for (const Krok& krok : kroki)
        if (!krok.dobry) return krok.pole;
    return std::nullopt;
}

bool CosWpisano(const TekstyOkna& t, std::size_t k)
{
    return !t.a[k].empty() || !t.ceny[k].empty() || !t.u[k].empty();
}

} // namespace

std::optional<BlednePole> SprawdzPrzegrodeSPBT(const TekstyPrzegrody& t)
{
    for (std::size_t k = 0; k < LiczbaWariantow; ++k)
        if (!Rzeczywista(t.ceny[k])) return BlednePole{PoleParametrow::Cena, static_cast<int>(k)};
    return PierwszyBledny({
        {{PoleParametrow::Lambda}, Rzeczywista(t.lambda)},
        {{PoleParametrow::Tw}, Calkowita(t.tw)},
        {{PoleParametrow::Tz}, Calkowita(t.tz)},
    });
}

std::optional<BlednePole> SprawdzPrzegrodeNPV(const TekstyPrzegrody& t)
{
    return PierwszyBledny({
        {{PoleParametrow::Lambda}, Rzeczywista(t.lambda)},
        {{PoleParametrow::Tw}, Calkowita(t.tw)},
        {{PoleParametrow::LiczbaLat}, LiczbaLat(t.liczbaLat)},
        {{PoleParametrow::KosztStaly}, Rzeczywista(t.kosztStaly)},
        {{PoleParametrow::KosztMaterialu}, Rzeczywista(t.kosztMaterialu)},
    });
}

std::optional<BlednePole> SprawdzOkno(const TekstyOkna& t)
{
    for (std::size_t k = 0; k < LiczbaWariantow; ++k) {
        // A column left wholly empty is no variant; one cell typed makes all three needed.
        if (!CosWpisano(t, k)) continue;
        const int kolumna = static_cast<int>(k);
        const auto bledny = PierwszyBledny({
            {{PoleParametrow::AWariantu, kolumna}, Rzeczywista(t.a[k])},
            {{PoleParametrow::CenaWariantu, kolumna}, Rzeczywista(t.ceny[k])},
            {{PoleParametrow::UWariantu, kolumna}, Rzeczywista(t.u[k])},
        });
        if (bledny) return bledny;
    }
    return PierwszyBledny({
        {{PoleParametrow::AIstniejacegoOkna}, Rzeczywista(t.aIstniejacegoOkna)},
        {{PoleParametrow::DlugoscSzczelin}, Rzeczywista(t.dlugoscSzczelin)},
        {{PoleParametrow::Tw}, Calkowita(t.tw)},
        {{PoleParametrow::Tz}, Calkowita(t.tz)},
    });
}

std::optional<BlednePole> SprawdzParametryEkonomiczne(const TekstyEkonomiczne& t)
{
    return PierwszyBledny({
        {{PoleParametrow::StopaDyskontowa}, Rzeczywista(t.stopaDyskontowa)},
        {{PoleParametrow::StopaWzrostuKosztow}, Rzeczywista(t.stopaWzrostuKosztow)},
    });
}

} // namespace orvik
