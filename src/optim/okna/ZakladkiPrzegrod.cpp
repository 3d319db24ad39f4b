#include "optim/okna/ZakladkiPrzegrod.h"

#include "platform/base/Numbers.h"

namespace orvik {

namespace {

double Liczba(const std::string& tekst)
{
    double wartosc = 0;
    return TryStrToFloat(tekst, wartosc) ? wartosc : 0;
}

} // namespace

WidocznoscZakladek ZakladkiDoPokazania(const TDaneObliczen& dane, bool tylkoOptymalizacja)
{
    using R = RodzajSlotu;
    const auto& sloty = PrzegrodyDoOptymalizacji();
    std::array<double, 7> sumaU{};
    for (const TPrzegrodaDoOptymalizacji& s : sloty)
        sumaU[static_cast<std::size_t>(s.opisRodzaju().stronaWejsciowa)] += Liczba(s.uWDanych(dane));

    WidocznoscZakladek w;
    for (const TPrzegrodaDoOptymalizacji& s : sloty) {
        const auto rodzaj = static_cast<std::size_t>(s.opisRodzaju().stronaWejsciowa);
        const bool maDane = Liczba(s.poleWDanych(dane)) * Liczba(s.uWDanych(dane)) != 0;
        switch (s.rodzaj) {
        case R::ScianaZewnetrzna:
            w.rodzaje[rodzaj] = tylkoOptymalizacja ? sumaU[rodzaj] != 0 : Liczba(dane.scianyZewnPoleRazem) != 0;
            break;
        case R::Okno:
            w.rodzaje[rodzaj] = tylkoOptymalizacja ? sumaU[rodzaj] != 0 : Liczba(dane.oknaPoleRazem) != 0;
            break;
        case R::Podloga:
        case R::StropNadPrzejazdem: w.rodzaje[rodzaj] = maDane; break;
        default: w.rodzaje[rodzaj] = sumaU[rodzaj] != 0; break;
        }
        w.strony[static_cast<std::size_t>(s.numer - 1)] = w.rodzaje[rodzaj] && maDane;
    }
    return w;
}

} // namespace orvik
