#include "reports/pliki/PlikiFirmy.h"

#include "platform/base/Numbers.h"

#include <array>


namespace orvik {

namespace {

// The fields in the order of the file's lines.
template <class Dane>
auto Linie(Dane& d)
{
    return std::array{&d.miejscowosc, &d.ulica, &d.telefon, &d.logo, &d.nazwa};
}

// The card's lines: x, y and the scale.
constexpr std::size_t LinieKarty = 3;

bool Pusty(const std::string& tekst) { return tekst.find_first_not_of(" \t\r\n") == std::string::npos; }

// Far beyond these the page's drawing would turn the card's pixels into numbers no device holds.
bool KartaNaStronie(const ParametryLoga& p)
{
    // Compared as a range: the magnitude of the lowest int does not fit an int.
    constexpr int najdalej = 100000;
    const auto naStronie = [](int v) { return v >= -najdalej && v <= najdalej; };
    return naStronie(p.x) && naStronie(p.y) && p.skala > 0 && p.skala <= 100;
}

} // namespace

PlikFirmy WczytajPlikFirmy(const std::filesystem::path& plik)
{
    PlikFirmy wczytany;
    const auto pola = Linie(wczytany.dane);
    wczytany.tekst = WczytajTekstPliku(plik, pola.size());
    for (std::size_t k = 0; k < pola.size(); ++k) *pola[k] = wczytany.tekst.linia(k);
    return wczytany;
}

void ZapiszPlikFirmy(const std::filesystem::path& plik, const PlikFirmy& wczytany, const DaneFirmy& dane)
{
    TekstPliku nowy = wczytany.tekst;
    const auto bylo = Linie(wczytany.dane), jest = Linie(dane);
    for (std::size_t k = 0; k < jest.size(); ++k)
        if (wczytany.tekst.brak() || *jest[k] != *bylo[k]) nowy.zmien(k, *jest[k]);
    ZapiszTekstPliku(plik, wczytany.tekst, nowy, jest.size());
}

PlikParametrowLoga WczytajPlikParametrowLoga(const std::filesystem::path& plik)
{
    PlikParametrowLoga wczytany;
    try {
        wczytany.tekst = WczytajTekstPliku(plik, LinieKarty);
    } catch (const std::exception&) {
        wczytany.tekst = TekstPliku::Nieczytelny();
        return wczytany;
    }
    if (wczytany.tekst.brak()) {
        wczytany.parametry = ParametryLoga{};
        return wczytany;
    }
    const TekstPliku& t = wczytany.tekst;
    ParametryLoga p;
    if (t.liczbaLinii() >= LinieKarty && TryStrToInt(t.linia(0), p.x) && TryStrToInt(t.linia(1), p.y) &&
        TryStrToFloat(t.linia(2), p.skala) && KartaNaStronie(p))
        wczytany.parametry = p;
    return wczytany;
}

void ZapiszPlikParametrowLoga(const std::filesystem::path& plik, const PlikParametrowLoga& wczytany,
                              const ParametryLoga& p)
{
    const ParametryLoga bylo = wczytany.parametry.value_or(ParametryLoga{});
    // Lines that were no card at all are written whole once the card is another than the
    // defaults it took from them.
    const bool wszystkie = wczytany.tekst.brak() || (!wczytany.parametry && p != bylo);
    TekstPliku nowy = wczytany.tekst;
    if (wszystkie || p.x != bylo.x) nowy.zmien(0, IntToStr(p.x));
    if (wszystkie || p.y != bylo.y) nowy.zmien(1, IntToStr(p.y));
    if (wszystkie || p.skala != bylo.skala) nowy.zmien(2, FloatToStr(p.skala));
    ZapiszTekstPliku(plik, wczytany.tekst, nowy, LinieKarty);
}

void PrzesunWizytowke(ParametryLoga& p, int dx, int dy, double dSkala)
{
    p.x += dx;
    p.y += dy;
    if (p.skala + dSkala >= 0.1 - 1e-9) p.skala += dSkala;
}

UkladWizytowki UlozWizytowke(const ParametryLoga& p, const DaneFirmy& dane, int szerokoscLoga, int wysokoscLoga)
{
    UkladWizytowki uklad;
    uklad.xTekstu = p.x;
    double h = 0;
    if (!dane.logo.empty() && szerokoscLoga > 0 && wysokoscLoga > 0) {
        h = wysokoscLoga;
        uklad.logo = true;
        uklad.x1 = p.x;
        uklad.y1 = p.y;
        uklad.x2 = p.x + szerokoscLoga * p.skala;
        uklad.y2 = p.y + h * p.skala;
    }
    const double dolLoga = p.y + h * p.skala;
    const std::string* teksty[] = {&dane.nazwa, &dane.miejscowosc, &dane.ulica, &dane.telefon};
    for (int k = 0; k < 4 && !Pusty(*teksty[k]); ++k) uklad.wiersze.push_back({dolLoga + 18.0 * (k + 1), *teksty[k]});
    return uklad;
}

} // namespace orvik
