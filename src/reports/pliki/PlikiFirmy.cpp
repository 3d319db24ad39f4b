#include "reports/pliki/PlikiFirmy.h"

#include "platform/base/Numbers.h"
#include "platform/base/PlikTekstowy.h"


namespace orvik {

namespace {

std::string Linia(const std::vector<std::string>& linie, std::size_t k) { return k < linie.size() ? linie[k] : std::string(); }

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

DaneFirmy WczytajPlikFirmy(const std::filesystem::path& plik)
{
    const auto linie = WczytajLinieTekstu(plik);
    if (!linie) return {};
    return {Linia(*linie, 0), Linia(*linie, 1), Linia(*linie, 2), Linia(*linie, 3), Linia(*linie, 4)};
}

void ZapiszPlikFirmy(const std::filesystem::path& plik, const DaneFirmy& dane)
{
    ZapiszLinieTekstu(plik, {dane.miejscowosc, dane.ulica, dane.telefon, dane.logo, dane.nazwa});
}

std::optional<ParametryLoga> WczytajPlikParametrowLoga(const std::filesystem::path& plik)
{
    std::optional<std::vector<std::string>> linie;
    try {
        linie = WczytajLinieTekstu(plik);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!linie) return ParametryLoga{};
    ParametryLoga p;
    if (linie->size() < 3 || !TryStrToInt((*linie)[0], p.x) || !TryStrToInt((*linie)[1], p.y) ||
        !TryStrToFloat((*linie)[2], p.skala) || !KartaNaStronie(p))
        return std::nullopt;
    return p;
}

void ZapiszPlikParametrowLoga(const std::filesystem::path& plik, const ParametryLoga& parametry)
{
    ZapiszLinieTekstu(plik, {IntToStr(parametry.x), IntToStr(parametry.y), FloatToStr(parametry.skala)});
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
