#include "optim/obliczenia/SprawdzParametrow.h"

#include "calc/NazwyOknaOptymalizacji.h"
#include "platform/base/Numbers.h"

#include <unordered_map>

namespace orvik {

namespace {

enum class Liczba { Rzeczywista, Calkowita };

// One step of a check: the field, its text and the kind of number it holds.
struct Krok {
    BlednePole pole;
    const std::string& tekst;
    Liczba liczba = Liczba::Rzeczywista;
};

bool Dobry(const Krok& krok)
{
    const Zakres& zakres = ZakresParametru(krok.pole.pole);
    if (krok.liczba == Liczba::Calkowita) {
        std::int32_t wartosc = 0;
        return TryStrToInt(krok.tekst, wartosc) && zakres.obejmuje(wartosc);
    }
    float wartosc = 0;
    return TryStrToSingle(krok.tekst, wartosc) && zakres.obejmuje(wartosc);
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

const Zakres& ZakresParametru(PoleParametrow pole)
{
    switch (pole) {
    case PoleParametrow::Cena:
    case PoleParametrow::KosztStaly:
    case PoleParametrow::CenaWariantu: return ZakresCeny;
    case PoleParametrow::KosztMaterialu: return ZakresCenyMaterialu;
    case PoleParametrow::Lambda: return ZakresLambda;
    case PoleParametrow::Tw:
    case PoleParametrow::Tz: return ZakresTemperaturyObliczeniowej;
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

bool WartoscParametruDobra(PoleParametrow pole, const std::string& tekst) { return Dobry({{pole}, tekst}); }

namespace {

std::string KomunikatPrzegrody(const TPrzegrodaDoOptymalizacji& slot, const std::string& orientacja,
                               const std::string& opis)
{
    using R = RodzajSlotu;
    switch (slot.rodzaj) {
    case R::ScianaZewnetrzna: return "Błąd - ściany zewnętrzne - " + opis + "!";
    case R::Okno: return "Błąd - okna i drzwi - " + orientacja + " - " + opis + "!";
    case R::Dach: return "Błąd - dach / stropodach / taras - " + opis + "!";
    case R::StropNadPiwnica: return "Błąd - strop nad piwnicą nieogrzewaną - " + opis + "!";
    case R::Podloga: return "Błąd - podłoga na gruncie w piwnicy!";
    case R::ScianaPiwnicy: return "Błąd - ściany pomieszczeń ogrzewanych w piwnicy stykające się z gruntem - " + opis + "!";
    case R::StropNadPrzejazdem: return "Błąd - strop nad przejazdem!";
    }
    return {};
}

} // namespace

std::string KomunikatBleduPrzegrody(const TPrzegrodaDoOptymalizacji& slot, const std::string& orientacja,
                                    const std::string& opis, PoleParametrow pole)
{
    const std::string komunikat = KomunikatPrzegrody(slot, orientacja, opis);
    return pole == PoleParametrow::Lambda ? komunikat + " " + KomunikatBlednejWartosci(NazwaPolaLambdy) : komunikat;
}

std::optional<ParametrOkna> ParametrPolaOkna(NazwaPola kontrolka)
{
    using P = PoleParametrow;
    static const auto parametry = [] {
        std::unordered_map<NazwaPola, ParametrOkna, SkrotNazwy> p;
        const auto dodaj = [&p](NazwaPola nazwa, ParametrOkna parametr) { p.try_emplace(nazwa, parametr); };
        dodaj(velu5::Edit47, {nullptr, P::StopaDyskontowa, false, true});
        dodaj(velu5::Edit48, {nullptr, P::StopaWzrostuKosztow, false, true});
        for (const TPrzegrodaDoOptymalizacji& s : PrzegrodyDoOptymalizacji()) {
            if (s.jestOknem()) {
                const KontrolkiOkna& o = s.okno;
                dodaj(o.a0, {&s, P::AIstniejacegoOkna, true, true});
                dodaj(o.l0, {&s, P::DlugoscSzczelin, true, true});
                dodaj(o.siatkaU, {&s, P::UWariantu, true, true});
                dodaj(o.siatkaA, {&s, P::AWariantu, true, true});
                dodaj(o.cennik, {&s, P::CenaWariantu, true, true});
                dodaj(o.tw, {&s, P::Tw, true, true});
                dodaj(o.tz, {&s, P::Tz, true, true});
                continue;
            }
            const KontrolkiPrzegrody& k = s.przegroda;
            dodaj(k.lambda, {&s, P::Lambda, true, true});
            dodaj(k.tw, {&s, P::Tw, true, true});
            dodaj(k.cennik, {&s, P::Cena, true, false});
            dodaj(k.tz, {&s, P::Tz, true, false});
            dodaj(k.liczbaLat, {&s, P::LiczbaLat, false, true});
            dodaj(k.kosztStaly, {&s, P::KosztStaly, false, true});
            dodaj(k.kosztMaterialu, {&s, P::KosztMaterialu, false, true});
        }
        return p;
    }();
    const auto parametr = parametry.find(kontrolka);
    if (parametr == parametry.end()) return std::nullopt;
    return parametr->second;
}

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
