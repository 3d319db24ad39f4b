#include "auxiliary/dane/WspolczynnikU.h"

#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/TabliceU.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"

#include <array>
#include <cmath>
#include <functional>

namespace orvik {
namespace {

bool Liczba(const std::string& tekst)
{
    double wartosc = 0;
    return TryStrToFloat(tekst, wartosc);
}

bool Calkowita(const std::string& tekst)
{
    std::int32_t wartosc = 0;
    return TryStrToInt(tekst, wartosc);
}

bool PustyLubLiczba(const std::string& tekst)
{
    return tekst.empty() || Liczba(tekst);
}

// Only read after the checks have passed the text as a whole number.
std::int32_t Calkowita(const std::string& tekst, std::int32_t zamiast)
{
    std::int32_t wartosc = 0;
    return TryStrToInt(tekst, wartosc) ? wartosc : zamiast;
}

// A result as the field shows it; a value beyond range is an error, never "INF" in a field.
std::string Tekst(const char* wzorzec, double wartosc)
{
    if (!std::isfinite(wartosc)) throw EInvalidOp();
    return FormatFloat(wzorzec, wartosc);
}

float Pojedyncza(const std::string& tekst)
{
    return Single(StrToFloat(tekst));
}

// A text that is a number, but one outside the range.
bool PozaZakresem(const std::string& tekst, const Zakres& zakres)
{
    double wartosc = 0;
    return TryStrToFloat(tekst, wartosc) && !zakres.obejmuje(wartosc);
}

// One check: the first fault it finds, with its page, message and focus.
using KrokSprawdzeniaU = std::function<std::optional<BladDanychU>(const DaneU&)>;

// A check of the texts' kind (a number, a whole number) or of how they go together.
KrokSprawdzeniaU Gdy(std::function<bool(const DaneU&)> blad, int strona, std::string komunikat,
                     std::optional<NazwaPola> fokus = std::nullopt)
{
    return [blad = std::move(blad), komunikat = BladDanychU{strona, std::move(komunikat), fokus, std::nullopt}](
               const DaneU& d) -> std::optional<BladDanychU> {
        if (blad(d)) return komunikat;
        return std::nullopt;
    };
}

// The range of one field read while its correction is on (always, without a box): the field
// takes the focus.
KrokSprawdzeniaU Zakresem(bool DaneU::*wlaczone, std::string DaneU::*pole, const Zakres& zakres, NazwaPola fokus, int strona,
                          std::string komunikat)
{
    return [=](const DaneU& d) -> std::optional<BladDanychU> {
        if ((wlaczone == nullptr || d.*wlaczone) && PozaZakresem(d.*pole, zakres))
            return BladDanychU{strona, komunikat, fokus, std::nullopt};
        return std::nullopt;
    };
}

// A correction's one number: not a number while the correction is on, or one outside the range,
// with the same message; only a value outside the range points at the field.
KrokSprawdzeniaU Liczbowe(bool DaneU::*wlaczone, std::string DaneU::*pole, const Zakres& zakres, NazwaPola fokus, int strona,
                          const std::string& komunikat)
{
    return [liczba = Gdy([=](const DaneU& d) { return d.*wlaczone && !Liczba(d.*pole); }, strona, komunikat),
            zakresem = Zakresem(wlaczone, pole, zakres, fokus, strona, komunikat)](const DaneU& d) {
        if (auto blad = liczba(d)) return blad;
        return zakresem(d);
    };
}

bool Powietrze(const std::string& kod)
{
    return kod == "NG" || kod == "NP" || kod == "ND" || kod == "SG" || kod == "SP" || kod == "SD";
}

// The thinnest air layer: the equivalent λ of a thinner slightly ventilated one, d / 0,15, would
// show as 0,000 and leave nothing to divide by.
constexpr double NajmniejszaGruboscPowietrza = 0.0001;

BladDanychU BladWarstwy(int wiersz, int kolumna)
{
    const std::string pole = kolumna == 2 ? "Współczynnik przewodzenia ciepła warstwy " : "Grubość warstwy ";
    return {0, KomunikatBlednejWartosci(pole + std::to_string(wiersz + 1)), std::nullopt, KomorkaWarstwy{kolumna, wiersz}};
}

// Each layer's λ and d, layer by layer from the inside: the λ the calculator sets itself (an air
// layer's) and a well-ventilated layer, which counts for nothing, are not read.
std::optional<BladDanychU> BladWarstw(const DaneU& d)
{
    for (std::size_t r = 0; r < d.warstwy.size(); ++r) {
        const WarstwaU& w = d.warstwy[r];
        if (w.kod == "D") continue;
        const int wiersz = static_cast<int>(r);
        const auto sprawdz = [&](const std::string& tekst, const Zakres& zakres, int kolumna) -> std::optional<BladDanychU> {
            double wartosc = 0;
            if (!TryLiczbaWZakresie(tekst, zakres, wartosc)) return BladWarstwy(wiersz, kolumna);
            return std::nullopt;
        };
        if (!Powietrze(w.kod))
            if (auto blad = sprawdz(w.lambda, ZakresLambda, 2)) return blad;
        const Zakres grubosc = Powietrze(w.kod) ? Zakres{NajmniejszaGruboscPowietrza, ZakresGrubosci.najwieksza} : ZakresGrubosci;
        if (auto blad = sprawdz(w.grubosc, grubosc, 3)) return blad;
    }
    return std::nullopt;
}

const std::vector<KrokSprawdzeniaU>& KrokiSprawdzenia()
{
    const auto liczbaWarstw = [](const DaneU& d) { return static_cast<std::int32_t>(d.warstwy.size()); };
    const std::string nieszczelnosc = "Błąd - nieszczelność w warstwie izolacji!";
    const std::string laczniki = "Błąd - łączniki mechaniczne!";
    const std::string stropodach = "Błąd - poprawka dla stropodachów odwróconych!";
    const std::string opory = "Błąd - opory przejmowania ciepła!";
    const std::string temperatury = "Błąd - temperatury obliczeniowe!";
    static const std::vector<KrokSprawdzeniaU> kroki = {
        Gdy([](const DaneU& d) { return d.warstwy.empty(); }, -1, "Nie wprowadziłeś warstw przegrody!"),
        Gdy([](const DaneU& d) { return LiczbaPrzestrzeniDachowych(d.warstwy) > 1; }, -1,
            "Wprowadziłeś więcej niż 1 przestrzeń dachową!"),
        BladWarstw,
        // The corrections.
        Gdy([](const DaneU& d) { return d.nieszczelnosci && !(Liczba(d.warstwaNieszczelnosci) && Liczba(d.poziomNieszczelnosci)); },
            1, nieszczelnosc),
        Gdy([=](const DaneU& d) {
                const std::int32_t k = Calkowita(d.warstwaNieszczelnosci, 0);
                return d.nieszczelnosci && (k < 1 || k > liczbaWarstw(d));
            },
            1, "Błąd - numer warstwy zawierającej nieszczelność!", velu2::Edit1),
        Zakresem(&DaneU::nieszczelnosci, &DaneU::poziomNieszczelnosci, ZakresU, velu2::ComboBox1, 1, nieszczelnosc),
        Gdy([](const DaneU& d) {
                return d.laczniki && !(Liczba(d.lambdaLacznika) && Liczba(d.liczbaLacznikow) && Liczba(d.przekrojLacznika)
                                       && Liczba(d.alfa));
            },
            1, laczniki),
        Gdy([](const DaneU& d) { return d.laczniki && Calkowita(d.liczbaLacznikow, -1) < 0; }, 1,
            "Błąd - numer warstwy zawierającej nieszczelność - liczba łączników musi być liczbą naturalną!", velu2::Edit3),
        Zakresem(&DaneU::laczniki, &DaneU::lambdaLacznika, ZakresLambda, velu2::Edit2, 1, laczniki),
        Zakresem(&DaneU::laczniki, &DaneU::alfa, ZakresWspolczynnikaKorekcyjnego, velu2::ComboBoxAlfa, 1, laczniki),
        Zakresem(&DaneU::laczniki, &DaneU::liczbaLacznikow, ZakresLiczby, velu2::Edit3, 1, laczniki),
        Zakresem(&DaneU::laczniki, &DaneU::przekrojLacznika, ZakresPowierzchni, velu2::Edit4, 1, laczniki),
        Liczbowe(&DaneU::dodatekWlasny, &DaneU::dodatek, ZakresU, velu2::Edit5, 1, "Błąd - dodatek własny!"),
        Gdy([](const DaneU& d) {
                return d.stropodachOdwrocony
                       && !(Liczba(d.opad) && Liczba(d.drenaz) && Liczba(d.wspolczynnikX) && Calkowita(d.warstwaMembrany)
                            && PustyLubLiczba(d.oporNadMembrana) && PustyLubLiczba(d.oporCalkowity));
            },
            1, stropodach),
        // A membrane numbered below 1 would make R1 sum layers that do not exist.
        Gdy([](const DaneU& d) { return d.stropodachOdwrocony && Calkowita(d.warstwaMembrany, 0) < 1; }, 1, stropodach,
            velu2::Edit19),
        Gdy([=](const DaneU& d) { return d.stropodachOdwrocony && Calkowita(d.warstwaMembrany, 0) >= liczbaWarstw(d); }, 1,
            "Błąd - warstwa będąca membraną wodochronną nie może być ostatnią warstwą przegrody!", velu2::Edit19),
        Zakresem(&DaneU::stropodachOdwrocony, &DaneU::opad, ZakresOpaduDobowego, velu2::Edit14, 1, stropodach),
        Zakresem(&DaneU::stropodachOdwrocony, &DaneU::drenaz, ZakresWspolczynnikaKorekcyjnego, velu2::Edit15, 1, stropodach),
        Zakresem(&DaneU::stropodachOdwrocony, &DaneU::wspolczynnikX, ZakresWspolczynnikaKorekcyjnego, velu2::Edit16, 1,
                 stropodach),
        Zakresem(&DaneU::stropodachOdwrocony, &DaneU::oporNadMembrana, ZakresOporu, velu2::Edit17, 1, stropodach),
        Zakresem(&DaneU::stropodachOdwrocony, &DaneU::oporCalkowity, ZakresOporu, velu2::Edit18, 1, stropodach),
        Liczbowe(&DaneU::mostkiObliczone, &DaneU::dodatekObliczony, ZakresU, velu2::Edit13, 2,
                 "Błąd - obliczeniowy dodatek wyrażający wpływ mostków liniowych!"),
        Liczbowe(&DaneU::elementyPionowe, &DaneU::dodatekPionowy, ZakresU, velu2::Edit20, 2,
                 "Błąd - dodatek wyrażający wpływ mostków liniowych - pionowe elementy budynku!"),
        Liczbowe(&DaneU::elementyPoziome, &DaneU::dodatekPoziomy, ZakresU, velu2::Edit21, 2,
                 "Błąd - dodatek wyrażający wpływ mostków liniowych - poziome elementy budynku!"),
        Liczbowe(&DaneU::otwory, &DaneU::dodatekOtworow, ZakresU, velu2::Edit22, 2,
                 "Błąd - dodatek wyrażający wpływ mostków liniowych - otwory!"),
        // The resistances and temperatures.
        Gdy([](const DaneU& d) { return !(Liczba(d.rsi) && Liczba(d.rse)); }, 0, opory),
        Zakresem(nullptr, &DaneU::rsi, ZakresRsi, velu2::Edit8, 0, opory),
        Zakresem(nullptr, &DaneU::rse, ZakresRse, velu2::Edit9, 0, opory),
        Gdy([](const DaneU& d) { return !(Calkowita(d.ti) && Calkowita(d.te)); }, 0, temperatury),
        Zakresem(nullptr, &DaneU::ti, ZakresTemperaturyObliczeniowej, velu2::Edit6, 0, temperatury),
        Zakresem(nullptr, &DaneU::te, ZakresTemperaturyObliczeniowej, velu2::Edit7, 0, temperatury),
    };
    return kroki;
}

std::optional<BladDanychU> PierwszyBlad(const DaneU& dane)
{
    for (const KrokSprawdzeniaU& krok : KrokiSprawdzenia())
        if (auto blad = krok(dane)) return blad;
    return std::nullopt;
}

double Grubosc(const WarstwaU& w)
{
    return StrToFloat(w.grubosc);
}

// d/λ of a layer from its texts.
float OporWarstwy(const WarstwaU& w)
{
    return Single(Divide(Grubosc(w), StrToFloat(w.lambda)));
}

void UstawLambde(WarstwaU& w, double lambda)
{
    w.lambda = Tekst("0.000", lambda);
    w.lambdaInna = w.lambda;
}

std::optional<KierunekStrumienia> Kierunek(const std::string& kod, const char* wGore, const char* poziomy, const char* wDol)
{
    if (kod == wGore) return KierunekStrumienia::WGore;
    if (kod == poziomy) return KierunekStrumienia::Poziomy;
    if (kod == wDol) return KierunekStrumienia::WDol;
    return std::nullopt;
}

bool SlaboWentylowana(const std::string& kod)
{
    return kod == "SG" || kod == "SP" || kod == "SD";
}

// The layer resistances summed: each layer before the first "D" one; the rest count 0.
std::array<float, MaksLiczbaWarstw> OporyWarstw(const std::vector<WarstwaU>& warstwy)
{
    std::array<float, MaksLiczbaWarstw> opory{};
    for (std::size_t r = 0; r < warstwy.size() && r < opory.size(); ++r) {
        if (warstwy[r].kod == "D") break;
        opory[r] = OporWarstwy(warstwy[r]);
    }
    return opory;
}

float PoprawkaNaMostki(const DaneU& d)
{
    if (!d.mostkiObliczone && !d.elementyPionowe && !d.elementyPoziome && !d.otwory) {
        static constexpr std::array<float, 3> uproszczone = {0.00f, 0.05f, 0.15f};
        return d.mostkiUproszczone >= 0 && d.mostkiUproszczone < 3 ? uproszczone[d.mostkiUproszczone] : 0.0f;
    }
    if (d.mostkiObliczone) return Pojedyncza(d.dodatekObliczony);
    float dodatek = 0;
    if (d.elementyPionowe) dodatek = Single(dodatek + StrToFloat(d.dodatekPionowy));
    if (d.elementyPoziome && d.ciezkaPodloga) dodatek = Single(dodatek + StrToFloat(d.dodatekPoziomy));
    if (d.otwory) dodatek = Single(dodatek + StrToFloat(d.dodatekOtworow));
    return dodatek;
}

bool WTablicyCisnien(double t)
{
    return t >= NajnizszaTemperaturaTablicy && t <= NajwyzszaTemperaturaTablicy;
}

std::string ZakresTablicyCisnien()
{
    return "(od " + std::to_string(NajnizszaTemperaturaTablicy) + " do +" + std::to_string(NajwyzszaTemperaturaTablicy)
           + " °C)";
}

// Why a room at ti °C gets no verdict: it lies beyond the pressure table. Empty within the table.
std::string BrakOcenyTemperatury(double ti)
{
    if (WTablicyCisnien(ti)) return {};
    return "Nie oceniono kondensacji pary wodnej: temperatura wewnętrzna " + std::to_string(static_cast<int>(ti))
           + " °C leży poza tablicą ciśnień " + ZakresTablicyCisnien() + ".";
}

// The first temperature from 0 °C up, in tenths, whose saturation pressure exceeds the room air's
// vapour pressure; nothing when the table ends before it (+30 °C).
std::optional<double> PunktRosy(const TablicaCisnien& cisnienia, double ti, double wilgotnosc)
{
    const double granica = CisnienieNasycenia(cisnienia, ti) * wilgotnosc;
    for (int k = 0; k <= 10 * NajwyzszaTemperaturaTablicy; ++k)
        if (CisnienieNasycenia(cisnienia, k / 10.0) * 100 > granica) return k / 10.0;
    return std::nullopt;
}

// Whether the inner surface reaches the dew point. The table's end is no pressure of a warmer or
// colder room: where the room or its dew point lies beyond the table there is no verdict, and
// the result says why.
void OcenKondensacje(WynikU& wynik, const TablicaCisnien& cisnienia, double ti, double temperaturaPowierzchni, bool wilgotne)
{
    wynik.bezOceny = BrakOcenyTemperatury(ti);
    if (!wynik.bezOceny.empty()) return;
    wynik.punktRosy = PunktRosy(cisnienia, ti, wilgotne ? 75 : 55);
    if (!wynik.punktRosy) {
        wynik.bezOceny =
            "Nie oceniono kondensacji pary wodnej: punkt rosy leży poza tablicą ciśnień " + ZakresTablicyCisnien() + ".";
        return;
    }
    wynik.kondensacja = *wynik.punktRosy + 1 >= temperaturaPowierzchni;
}

} // namespace

const std::vector<PoleDanychU<std::string>>& TekstyDanychU()
{
    using namespace velu2;
    static const std::vector<PoleDanychU<std::string>> teksty = {
        {&DaneU::rsi, Edit8},
        {&DaneU::rse, Edit9},
        {&DaneU::ti, Edit6},
        {&DaneU::te, Edit7},
        {&DaneU::warstwaNieszczelnosci, Edit1},
        {&DaneU::poziomNieszczelnosci, ComboBox1},
        {&DaneU::lambdaLacznika, Edit2},
        {&DaneU::alfa, ComboBoxAlfa},
        {&DaneU::liczbaLacznikow, Edit3},
        {&DaneU::przekrojLacznika, Edit4},
        {&DaneU::dodatek, Edit5},
        {&DaneU::opad, Edit14},
        {&DaneU::drenaz, Edit15},
        {&DaneU::wspolczynnikX, Edit16},
        {&DaneU::warstwaMembrany, Edit19},
        {&DaneU::oporNadMembrana, Edit17},
        {&DaneU::oporCalkowity, Edit18},
        {&DaneU::dodatekObliczony, Edit13},
        {&DaneU::dodatekPionowy, Edit20},
        {&DaneU::dodatekPoziomy, Edit21},
        {&DaneU::dodatekOtworow, Edit22},
    };
    return teksty;
}

const std::vector<PoleDanychU<bool>>& ZaznaczeniaDanychU()
{
    using namespace velu2;
    static const std::vector<PoleDanychU<bool>> zaznaczenia = {
        {&DaneU::nieszczelnosci, CheckBox1},
        {&DaneU::laczniki, CheckBox3},
        {&DaneU::dodatekWlasny, CheckBox2},
        {&DaneU::stropodachOdwrocony, CheckBox5},
        {&DaneU::mostkiObliczone, CheckBox4},
        {&DaneU::elementyPionowe, CheckBox6},
        {&DaneU::elementyPoziome, CheckBox7},
        {&DaneU::otwory, CheckBox8},
    };
    return zaznaczenia;
}

std::optional<BladDanychU> SprawdzDaneU(const DaneU& dane) { return PierwszyBlad(dane); }

void UstawWarstwyNiewentylowane(std::vector<WarstwaU>& warstwy)
{
    for (WarstwaU& w : warstwy)
        if (const auto kierunek = Kierunek(w.kod, "NG", "NP", "ND")) {
            const double d = Grubosc(w);
            UstawLambde(w, Divide(d, OporWarstwyPowietrza(*kierunek, d)));
        }
}

void UstawWarstwySlaboWentylowane(std::vector<WarstwaU>& warstwy)
{
    for (WarstwaU& w : warstwy)
        if (const auto kierunek = Kierunek(w.kod, "SG", "SP", "SD")) {
            const double d = Grubosc(w);
            UstawLambde(w, Divide(d, OporWarstwyPowietrza(*kierunek, d)) * 2);
        }
}

void OgraniczWarstwySlaboWentylowane(std::vector<WarstwaU>& warstwy)
{
    // Outer layers first, so that an outer slightly ventilated layer already has its final λ when
    // an inner one sums it.
    for (int r = static_cast<int>(warstwy.size()) - 1; r >= 0; --r)
        if (SlaboWentylowana(warstwy[r].kod) && OporZewnetrzny(warstwy, r) > 0.15f)
            UstawLambde(warstwy[r], Grubosc(warstwy[r]) / 0.15);
}

void UstawWarstwyWentylowane(std::vector<WarstwaU>& warstwy)
{
    for (WarstwaU& w : warstwy)
        if (w.kod == "D") w.lambda = std::string("0");
}

float OporZewnetrzny(const std::vector<WarstwaU>& warstwy, int wiersz)
{
    float suma = 0;
    for (std::size_t r = static_cast<std::size_t>(wiersz) + 1; r < warstwy.size() && warstwy[r].kod != "D"; ++r)
        suma = Single(suma + OporWarstwy(warstwy[r]));
    return suma;
}

int LiczbaPrzestrzeniDachowych(const std::vector<WarstwaU>& warstwy)
{
    int liczba = 0;
    for (const WarstwaU& w : warstwy) liczba += w.kod == "PD";
    return liczba;
}

std::variant<BladDanychU, WynikU> ObliczWspolczynnikU(const DaneU& d, const TablicaCisnien& cisnienia)
{
    // An air layer's λ comes from its thickness: one beyond the range of λ is a thickness no
    // layer has.
    for (std::size_t r = 0; r < d.warstwy.size() && d.warstwy[r].kod != "D"; ++r) {
        double lambda = 0;
        if (Powietrze(d.warstwy[r].kod) && !(TryStrToFloat(d.warstwy[r].lambda, lambda) && ZakresLambda.obejmuje(lambda)))
            return BladWarstwy(static_cast<int>(r), 3);
    }
    WynikU wynik;
    const std::array<float, MaksLiczbaWarstw> opory = OporyWarstw(d.warstwy);
    float sumaR = 0;
    for (float r : opory) sumaR = Single(sumaR + r);
    const float rsi = Pojedyncza(d.rsi);
    const float rse = Pojedyncza(d.rse);

    float poprawkaNieszczelnosci = 0;
    // With no resistance to share (the first layer well ventilated) a gap adds nothing.
    if (d.nieszczelnosci && sumaR != 0) {
        const float rk = opory.at(StrToInt(d.warstwaNieszczelnosci) - 1);
        const float udzial = Single(rk / static_cast<double>(sumaR));
        poprawkaNieszczelnosci = Single(StrToFloat(d.poziomNieszczelnosci) * udzial * udzial);
    }

    float poprawkaLacznikow = 0;
    if (d.laczniki)
        poprawkaLacznikow = Single(StrToFloat(d.alfa) * StrToFloat(d.lambdaLacznika) * StrToFloat(d.liczbaLacznikow)
                                   * StrToFloat(d.przekrojLacznika));

    const float poprawkaMostkow = PoprawkaNaMostki(d);
    const float dodatekWlasny = d.dodatekWlasny ? Pojedyncza(d.dodatek) : 0.0f;

    float poprawkaStropodachu = 0;
    if (d.stropodachOdwrocony) {
        float r1 = rse;
        if (!d.oporNadMembrana.empty()) r1 = Pojedyncza(d.oporNadMembrana);
        else
            for (std::size_t r = static_cast<std::size_t>(StrToInt(d.warstwaMembrany)); r < d.warstwy.size(); ++r)
                r1 = Single(r1 + opory[r]);
        const float rt = d.oporCalkowity.empty() ? sumaR : Pojedyncza(d.oporCalkowity);
        if (!(rt > 0)) return BladDanychU{1, "Błąd - poprawka dla stropodachów odwróconych!", std::nullopt, std::nullopt};
        if (d.oporNadMembrana.empty()) wynik.oporNadMembrana = Tekst("0.00", r1);
        if (d.oporCalkowity.empty()) wynik.oporCalkowity = Tekst("0.00", rt);
        const float stosunek = Single(r1 / static_cast<double>(rt));
        poprawkaStropodachu =
            Single(StrToFloat(d.opad) * StrToFloat(d.drenaz) * StrToFloat(d.wspolczynnikX) * stosunek * stosunek);
    }

    // Nothing left to resist the flow: the first layer well ventilated and no surface resistance.
    if (!(static_cast<double>(sumaR) + rsi + rse > 0))
        return BladDanychU{0, "Błąd - opory przejmowania ciepła!", velu2::Edit8, std::nullopt};
    wynik.u0 = Single(Divide(1, static_cast<double>(sumaR) + rsi + rse));
    // The order of additions is the calculator's own: the three terms first, then one by one.
    float uk = Single(static_cast<double>(wynik.u0) + poprawkaNieszczelnosci + poprawkaLacznikow);
    uk = Single(static_cast<double>(uk) + poprawkaMostkow);
    uk = Single(static_cast<double>(uk) + dodatekWlasny);
    uk = Single(static_cast<double>(uk) + poprawkaStropodachu);
    wynik.uk = uk;
    // Each input within its range can still add up to a U no partition has, or to one shown as
    // 0,000 (metres of the best insulation): neither may be sent on as a result.
    if (!(std::isfinite(uk) && ZakresU.obejmuje(uk)) || FormatFloat("0.000", uk) == "0,000")
        return BladDanychU{0, TekstUkPozaZakresem, std::nullopt, std::nullopt};
    wynik.tekstUk = Tekst("0.000", uk);

    const double ti = StrToInt(d.ti);
    const double te = StrToInt(d.te);
    OcenKondensacje(wynik, cisnienia, ti, ti - (ti - te) * wynik.u0 * rsi, d.wilgotne);
    return wynik;
}

std::variant<BladDanychU, WynikU> ObliczU(DaneU& dane, const TablicaCisnien& cisnienia)
{
    if (auto blad = SprawdzDaneU(dane)) return *blad;
    UstawWarstwyNiewentylowane(dane.warstwy);
    UstawWarstwySlaboWentylowane(dane.warstwy);
    OgraniczWarstwySlaboWentylowane(dane.warstwy);
    UstawWarstwyWentylowane(dane.warstwy);
    return ObliczWspolczynnikU(dane, cisnienia);
}

std::string BrakOcenyKondensacji(const std::string& ti)
{
    std::int32_t t = 0;
    if (!TryStrToInt(ti, t) || !ZakresTemperaturyObliczeniowej.obejmuje(t)) return {};
    return BrakOcenyTemperatury(t);
}

std::string TekstOporuGruntuStrefyII(const std::string& b, const std::string& z)
{
    double szerokosc = 0, wysokosc = 0;
    if (!TryLiczbaWZakresie(b, ZakresWymiaru, szerokosc) || !TryLiczbaWZakresie(z, ZakresWymiaru, wysokosc)) return "";
    const float zZ = OporGruntuZ(wysokosc);
    const float zB = OporGruntuB(szerokosc);
    const float opor = zZ < zB ? zZ : zB;
    return std::isfinite(opor) ? FormatFloat("0.000", opor) : "";
}

std::string TekstOporuGruntuSciany(const std::string& h)
{
    double glebokosc = 0;
    if (!TryLiczbaWZakresie(h, ZakresWymiaru, glebokosc)) return "";
    const float opor = OporGruntuH(glebokosc);
    return std::isfinite(opor) ? FormatFloat("0.000", opor) : "";
}

} // namespace orvik
