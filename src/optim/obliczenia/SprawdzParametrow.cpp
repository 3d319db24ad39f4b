#include "optim/obliczenia/SprawdzParametrow.h"

#include "platform/base/Numbers.h"


namespace orvik {

namespace {

enum class Liczba { Rzeczywista, Calkowita };

// One step of a check: the field, its text and the kind of number it holds.
struct Krok {
    BlednePole pole;
    const std::string& tekst;
    Liczba liczba = Liczba::Rzeczywista;
};

// The values the field's quantity can have.
const Zakres& ZakresParametru(PoleParametrow pole)
{
    switch (pole) {
    case PoleParametrow::Cena:
    case PoleParametrow::KosztStaly:
    case PoleParametrow::CenaWariantu: return ZakresCeny;
    case PoleParametrow::KosztMaterialu: return ZakresCenyMaterialu;
    case PoleParametrow::Lambda: return ZakresLambda;
    case PoleParametrow::Tw: return ZakresTemperaturyObliczeniowej;
    case PoleParametrow::Tz: return ZakresTemperaturyZewnetrznej;
    case PoleParametrow::LiczbaLat: return ZakresLatUzytkowania;
    case PoleParametrow::AWariantu:
    case PoleParametrow::AIstniejacegoOkna: return ZakresWspolczynnikaPrzeplywu;
    case PoleParametrow::UWariantu: return ZakresU;
    case PoleParametrow::DlugoscSzczelin: return ZakresWymiaru;
    case PoleParametrow::StopaDyskontowa:
    case PoleParametrow::StopaWzrostuKosztow: break;
    }
    return ZakresStopyProcentowej;
}

bool Dobry(const Krok& krok)
{
    const Zakres& zakres = ZakresParametru(krok.pole.pole);
    if (krok.liczba == Liczba::Calkowita) {
        std::int32_t wartosc = 0;
        return TryStrToInt(krok.tekst, wartosc) && zakres.obejmuje(wartosc);
    }
    float wartosc = 0;
    return TryPojedynczaWZakresie(krok.tekst, zakres, wartosc);
}

std::optional<BlednePole> PierwszyBledny(std::initializer_list<Krok> kroki)
{
    for (const Krok& krok : kroki)
        if (!Dobry(krok)) return krok.pole;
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
        if (const auto bledny = PierwszyBledny({{{PoleParametrow::Cena, static_cast<int>(k)}, t.ceny[k]}})) return bledny;
    return PierwszyBledny({
        {{PoleParametrow::Lambda}, t.lambda},
        {{PoleParametrow::Tw}, t.tw, Liczba::Calkowita},
        {{PoleParametrow::Tz}, t.tz, Liczba::Calkowita},
    });
}

std::optional<BlednePole> SprawdzPrzegrodeNPV(const TekstyPrzegrody& t)
{
    return PierwszyBledny({
        {{PoleParametrow::Lambda}, t.lambda},
        {{PoleParametrow::Tw}, t.tw, Liczba::Calkowita},
        {{PoleParametrow::LiczbaLat}, t.liczbaLat, Liczba::Calkowita},
        {{PoleParametrow::KosztStaly}, t.kosztStaly},
        {{PoleParametrow::KosztMaterialu}, t.kosztMaterialu},
    });
}

std::optional<BlednePole> SprawdzOkno(const TekstyOkna& t)
{
    for (std::size_t k = 0; k < LiczbaWariantow; ++k) {
        // A column left wholly empty is no variant; one cell typed makes all three needed.
        if (!CosWpisano(t, k)) continue;
        const int kolumna = static_cast<int>(k);
        const auto bledny = PierwszyBledny({
            {{PoleParametrow::AWariantu, kolumna}, t.a[k]},
            {{PoleParametrow::CenaWariantu, kolumna}, t.ceny[k]},
            {{PoleParametrow::UWariantu, kolumna}, t.u[k]},
        });
        if (bledny) return bledny;
    }
    return PierwszyBledny({
        {{PoleParametrow::AIstniejacegoOkna}, t.aIstniejacegoOkna},
        {{PoleParametrow::DlugoscSzczelin}, t.dlugoscSzczelin},
        {{PoleParametrow::Tw}, t.tw, Liczba::Calkowita},
        {{PoleParametrow::Tz}, t.tz, Liczba::Calkowita},
    });
}

std::optional<BlednePole> SprawdzParametryEkonomiczne(const TekstyEkonomiczne& t)
{
    return PierwszyBledny({
        {{PoleParametrow::StopaDyskontowa}, t.stopaDyskontowa},
        {{PoleParametrow::StopaWzrostuKosztow}, t.stopaWzrostuKosztow},
    });
}

} // namespace orvik
