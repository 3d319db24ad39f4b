#include "project/UkladyProjektu.h"

#include "project/KolejnoscOdczytu.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace orvik {

namespace {

// Both versions 1 keep the fuel byte at 5910, which is the current record's 10460.
constexpr std::size_t OffsetPaliwa = 10460;

std::vector<Odcinek> Odcinki10()
{
    return {
        {0, 11, 3911},      // formal data, general data, walls 1-8, window rows 1-8
        {3911, 7594, 1734}, // Edit58 .. Edit107
        {5645, 10195, 651}, // station months, heating mode, fuel, costs, variable-cost checks
        // The work mode, the E and Q results and the criterion; the 14 result blocks after them
        // are never read.
        {6296, 10852, 780},
        {22996, 68492, 3793}, // assessment, verdict, the 14 parameter blocks
        {26789, 88994, 14},   // Edit47, Edit48 of the optimisation input window
    };
}

std::vector<Odcinek> Odcinki12()
{
    std::vector<Odcinek> odcinki = Odcinki10();
    odcinki.insert(odcinki.end(), {
                                      {26803, 89008, 663}, // ventilation after: Edit73 .. Edit117, Label4, Label2
                                      {27466, 89773, 378}, // StringGrid30, columns 0 and 1
                                      {27844, 90340, 126}, // Edit126 .. Edit130
                                      {27970, 90508, 802}, // the rest of the comparison, wall descriptions
                                  });
    return odcinki;
}

std::vector<Odcinek> Odcinki49492()
{
    return {
        {0, 0, 3922},        // formal data, Edit13 .. Edit57 (window rows 1-8)
        {3922, 7594, 1742},  // Edit58 .. Edit107, orientations of rows 1-8
        {5664, 9360, 1486},  // Edit148 .. the variable-cost checks
        {7150, 10852, 775},  // work mode, E and Q results
        {7928, 11628, 30464}, // criterion, the first 27 result blocks
        {38392, 68492, 8718}, // assessment, verdict, the first 27 parameter blocks
        {47110, 88994, 2348}, // Edit47 .. the first 32 page bytes of the main window
    };
}

std::vector<Odcinek> Odcinki49580()
{
    std::vector<Odcinek> odcinki = Odcinki49492();
    odcinki.push_back({49490, 91422, 88}); // descriptions of window rows 1-8
    return odcinki;
}

const std::array<OpisUkladu, 6>& Opisy()
{
    using P = PodpisOkna;
    using S = PodpisSciany;
    static const std::array<OpisUkladu, 6> opisy = {{
        {UkladProjektu::Biezacy, RozmiarProjektu, {}, 32, P::OrientacjaIOpis, S::ZMyslnikiem, false},
        {UkladProjektu::Uklad91772, 91772, {{0, 0, 10846}, {10846, 10852, 775}, {11624, 11628, 80146}}, 32,
         P::OrientacjaIOpis, S::ZMyslnikiem, false},
        {UkladProjektu::Uklad49492, 49492, Odcinki49492(), 8, P::SamaOrientacja, S::ZMyslnikiem, false},
        {UkladProjektu::Uklad49580, 49580, Odcinki49580(), 8, P::OrientacjaIOpis, S::ZMyslnikiem, false},
        {UkladProjektu::Wersja10, 26804, Odcinki10(), 8, P::OrientacjaIOpis, S::ZMyslnikiem, true},
        {UkladProjektu::Wersja12, 28772, Odcinki12(), 8, P::SamaOrientacja, S::BezMyslnika, true},
    }};
    return opisy;
}

bool Zawiera(const std::vector<Odcinek>& odcinki, std::size_t offset, std::size_t rozmiar)
{
    for (const Odcinek& o : odcinki)
        if (offset >= o.biezacy && offset + rozmiar <= o.biezacy + o.dlugosc) return true;
    return false;
}

// The versions 1 listed gas, oil, hard coal and biomass only.
std::optional<std::int32_t> PaliwoWersji1(std::int32_t bajt)
{
    constexpr std::array<std::int32_t, 4> pozycje = {0, 2, 3, 5};
    if (bajt < 0 || bajt >= static_cast<std::int32_t>(pozycje.size())) return std::nullopt;
    return pozycje[static_cast<std::size_t>(bajt)];
}

} // namespace

const OpisUkladu& Opis(UkladProjektu uklad)
{
    for (const OpisUkladu& opis : Opisy())
        if (opis.uklad == uklad) return opis;
    throw std::logic_error("unknown project layout");
}

UkladProjektu UkladDlaRozmiaru(std::optional<std::uintmax_t> rozmiar)
{
    if (!rozmiar) return UkladProjektu::Biezacy;
    for (const OpisUkladu& opis : Opisy())
        if (opis.uklad != UkladProjektu::Biezacy && *rozmiar == opis.rozmiar) return opis.uklad;
    return UkladProjektu::Biezacy;
}

ProjektOdczytany ProjektBiezacy(WartosciProjektu wartosci)
{
    const std::size_t n = wartosci.size();
    return {UkladProjektu::Biezacy, std::move(wartosci), std::vector<bool>(n, true)};
}

ProjektOdczytany OdkodujUklad(UkladProjektu uklad, const RecordBuffer& rekord)
{
    const OpisUkladu& opis = Opis(uklad);
    if (rekord.size() != opis.rozmiar) throw std::invalid_argument("a record of the layout's size expected");
    if (opis.odcinki.empty()) return ProjektBiezacy(OdkodujProjekt(rekord));

    std::vector<std::uint8_t> biezacy(RozmiarProjektu, 0);
    for (const Odcinek& o : opis.odcinki)
        std::copy_n(rekord.bytes().begin() + static_cast<std::ptrdiff_t>(o.stary), o.dlugosc,
                    biezacy.begin() + static_cast<std::ptrdiff_t>(o.biezacy));
    ProjektOdczytany projekt{uklad, OdkodujProjekt(RecordBuffer(std::move(biezacy))), {}};
    const auto& pola = PolaProjektu();
    projekt.obecne.reserve(pola.size());
    for (const PoleProjektu& p : pola) projekt.obecne.push_back(Zawiera(opis.odcinki, p.offset, p.rozmiar()));

    if (opis.wersja1) {
        const std::size_t paliwo = IndeksPola(OffsetPaliwa);
        const auto pozycja = PaliwoWersji1(std::get<std::int32_t>(projekt.wartosci[paliwo]));
        if (pozycja) projekt.wartosci[paliwo] = *pozycja;
        else projekt.obecne[paliwo] = false;
    }
    return projekt;
}

} // namespace orvik
