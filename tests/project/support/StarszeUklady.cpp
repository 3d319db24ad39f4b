#include "StarszeUklady.h"

#include <algorithm>
#include <stdexcept>

namespace orvik::wzorzec {

namespace {

constexpr std::size_t PaliwoBiezace = 10460;

std::vector<Odcinek> Wersja10()
{
    return {{0, 11, 3911}, {3911, 7594, 1734}, {5645, 10195, 651}, {6296, 10852, 16700}, {22996, 68492, 3793}, {26789, 88994, 14}};
}

std::vector<Odcinek> Wersja12()
{
    auto o = Wersja10();
    o.insert(o.end(), {{26803, 89008, 663}, {27466, 89773, 378}, {27844, 90340, 126}, {27970, 90508, 802}});
    return o;
}

std::vector<Odcinek> Uklad49492()
{
    return {{0, 0, 3922},      {3922, 7594, 1742},   {5664, 9360, 1486},  {7150, 10852, 775},
            {7928, 11628, 30464}, {38392, 68492, 8718}, {47110, 88994, 2348}};
}

const Odcinek* Odcinek_(const StaryUklad& uklad, std::size_t biezacy, std::size_t dlugosc)
{
    for (const Odcinek& o : uklad.odcinki)
        if (biezacy >= o.biezacy && biezacy + dlugosc <= o.biezacy + o.dlugosc) return &o;
    return nullptr;
}

std::size_t Rozmiar(const Pole& p)
{
    switch (p.typ) {
    case TypPola::S: return p.n + 1;
    case TypPola::I32: return 4;
    default: return 1;
    }
}

} // namespace

const std::vector<StaryUklad>& StareUklady()
{
    static const std::vector<StaryUklad> uklady = [] {
        auto u49580 = Uklad49492();
        u49580.push_back({49490, 91422, 88});
        return std::vector<StaryUklad>{
            {"91772", 91772, {{0, 0, 10846}, {10846, 10852, 775}, {11624, 11628, 80146}}, false},
            {"49492", 49492, Uklad49492(), false},
            {"49580", 49580, u49580, false},
            {"1.0", 26804, Wersja10(), true},
            {"1.2", 28772, Wersja12(), true},
        };
    }();
    return uklady;
}

const StaryUklad& StaryUkladNazwany(const std::string& nazwa)
{
    for (const StaryUklad& u : StareUklady())
        if (u.nazwa == nazwa) return u;
    throw std::invalid_argument(nazwa);
}

bool Czyta(const StaryUklad& uklad, const Pole& p)
{
    // No reader takes the optimisation input window's page bytes; the versions 1 skip their
    // result blocks.
    if (p.offset >= 91366 && p.offset <= 91421) return false;
    if (uklad.wersja1 && p.offset >= 11632 && p.offset <= 27551) return false;
    return Odcinek_(uklad, p.offset, Rozmiar(p)) != nullptr;
}

std::size_t StaryOffset(const StaryUklad& uklad, std::size_t biezacy)
{
    const Odcinek* o = Odcinek_(uklad, biezacy, 1);
    if (!o) throw std::invalid_argument("not held: " + std::to_string(biezacy));
    return biezacy - o->biezacy + o->stary;
}

std::vector<std::uint8_t> DoUkladu(const StaryUklad& uklad, const std::vector<std::uint8_t>& rekord,
                                   std::uint8_t wypelnienie, std::uint8_t paliwo1)
{
    std::vector<std::uint8_t> bajty(uklad.rozmiar, wypelnienie);
    for (const Pole& p : Pola()) {
        if (!Czyta(uklad, p)) continue;
        const std::size_t stary = StaryOffset(uklad, p.offset);
        std::copy_n(rekord.begin() + static_cast<std::ptrdiff_t>(p.offset), Rozmiar(p),
                    bajty.begin() + static_cast<std::ptrdiff_t>(stary));
    }
    if (uklad.wersja1) bajty[StaryOffset(uklad, PaliwoBiezace)] = paliwo1;
    return bajty;
}

} // namespace orvik::wzorzec
