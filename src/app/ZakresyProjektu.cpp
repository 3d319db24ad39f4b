#include "app/ZakresyProjektu.h"

#include "app/SprawdzaneDane.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyOknaOptymalizacji.h"
#include "optim/obliczenia/SprawdzParametrow.h"
#include "optim/okna/velu15.h"
#include "platform/base/Numbers.h"
#include "project/PolaProjektu.h"

#include <unordered_map>

namespace orvik {

namespace {

bool KomorkaStacji(const PoleProjektu& pole)
{
    return pole.forma == Forma::Form1 && pole.wlasciwosc == Wlasciwosc::Komorka &&
           pole.kontrolka == NazwaPola(velu1::StringGrid1);
}

// A field's range, and whether it is a station cell, which must hold a number. An input of the
// optimisation window is weighed only where the optimisation would read it: on a ticked page
// (`zaznaczenie`, the place of the page's tick in the record), under a criterion that reads it.
struct ZakresPolaRekordu {
    Zakres zakres;
    bool komorkaStacji = false;
    std::optional<std::size_t> zaznaczenie = std::nullopt;
    bool spbt = true, npv = true;
};

std::optional<std::size_t> MiejscePola(Forma forma, NazwaPola kontrolka, Wlasciwosc wlasciwosc)
{
    for (const PoleProjektu& p : PolaProjektu())
        if (p.forma == forma && p.wlasciwosc == wlasciwosc && p.kontrolka == kontrolka) return p.numer;
    return std::nullopt;
}

// `zaznaczenia`: the places of the optimisation window's ticks by the check box's name.
std::optional<ZakresPolaRekordu> ZakresPolaWRekordzie(const PoleProjektu& pole,
                                                      const std::unordered_map<NazwaPola, std::size_t, SkrotNazwy>& zaznaczenia)
{
    const std::optional<Zakres> zakres = ZakresPolaProjektu(pole);
    if (!zakres) return std::nullopt;
    ZakresPolaRekordu z{*zakres, KomorkaStacji(pole)};
    if (pole.forma == Forma::Form5) {
        const ParametrOkna parametr = *ParametrPolaOkna(pole.kontrolka);
        if (parametr.slot) z.zaznaczenie = zaznaczenia.at(parametr.slot->poleWyboru);
        z.spbt = parametr.spbt;
        z.npv = parametr.npv;
    }
    return z;
}

// Whether the optimisation of this record reads the field: always, but for the optimisation
// window's inputs.
bool CzytanePrzezOptymalizacje(const ProjektOdczytany& projekt, const ZakresPolaRekordu& z, bool spbt)
{
    if (z.zaznaczenie) {
        const bool* zaznaczona = std::get_if<bool>(&projekt.wartosci[*z.zaznaczenie]);
        if (!projekt.obecne[*z.zaznaczenie] || !zaznaczona || !*zaznaczona) return false;
    }
    return spbt ? z.spbt : z.npv;
}

bool WartoscMozliwa(const PoleProjektu& pole, const ZakresPolaRekordu& z, const std::string& tekst)
{
    double liczba = 0;
    if (!z.komorkaStacji) return !TryStrToFloat(tekst, liczba) || z.zakres.obejmuje(liczba);
    // Row 0 holds the month's temperature, row 1 its heating days.
    std::int32_t dni = 0;
    return tekst.empty() || (pole.wiersz == 0 ? TryLiczbaWZakresie(tekst, z.zakres, liczba)
                                              : TryCalkowitaWZakresie(tekst, z.zakres, dni));
}

// Each field's range by its place in PolaProjektu(), found once: every opening weighs every field.
const std::vector<std::optional<ZakresPolaRekordu>>& ZakresyPolRekordu()
{
    static const std::vector<std::optional<ZakresPolaRekordu>> zakresy = [] {
        std::unordered_map<NazwaPola, std::size_t, SkrotNazwy> zaznaczenia;
        for (const PoleProjektu& p : PolaProjektu())
            if (p.forma == Forma::Form5 && p.wlasciwosc == Wlasciwosc::Zaznaczenie) zaznaczenia.emplace(p.kontrolka, p.numer);
        std::vector<std::optional<ZakresPolaRekordu>> z;
        for (const PoleProjektu& p : PolaProjektu()) z.push_back(ZakresPolaWRekordzie(p, zaznaczenia));
        return z;
    }();
    return zakresy;
}

} // namespace

std::optional<Zakres> ZakresPolaProjektu(const PoleProjektu& pole)
{
    if (KomorkaStacji(pole)) return pole.wiersz == 0 ? ZakresTemperaturyMiesiecznej : ZakresDniOgrzewaniaWMiesiacu;
    if (pole.forma == Forma::Form5 && (pole.wlasciwosc == Wlasciwosc::Tekst || pole.wlasciwosc == Wlasciwosc::Komorka)) {
        if (const std::optional<ParametrOkna> parametr = ParametrPolaOkna(pole.kontrolka))
            return ZakresParametru(parametr->pole);
        return std::nullopt;
    }
    if (pole.wlasciwosc != Wlasciwosc::Tekst) return std::nullopt;
    if (pole.forma == Forma::Form1) {
        if (const KrokSprawdzania* krok = KrokPola(pole.kontrolka)) return krok->zakres;
    } else if (pole.forma == Forma::Form15 && pole.kontrolka.Klasa() == KlasaKontrolki::Edycja) {
        if (const auto zakres = TForm15::ZakresPolaWentylacji(JakoKlasy<KlasaKontrolki::Edycja>(pole.kontrolka)))
            return zakres->zakres;
    }
    return std::nullopt;
}

const PoleProjektu* PolePozaZakresem(const ProjektOdczytany& projekt)
{
    const std::vector<PoleProjektu>& pola = PolaProjektu();
    const std::vector<std::optional<ZakresPolaRekordu>>& zakresy = ZakresyPolRekordu();
    // The criterion, as the reader sets it: 0 is SPBT.
    static const std::optional<std::size_t> kryterium = MiejscePola(Forma::Form5, velu5::SPBT1, Wlasciwosc::Kryterium);
    const std::int32_t* numerKryterium = kryterium ? std::get_if<std::int32_t>(&projekt.wartosci[*kryterium]) : nullptr;
    const bool spbt = !numerKryterium || *numerKryterium == 0;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (!zakresy[i] || !projekt.obecne[i] || !std::holds_alternative<std::string>(projekt.wartosci[i])) continue;
        if (!CzytanePrzezOptymalizacje(projekt, *zakresy[i], spbt)) continue;
        if (!WartoscMozliwa(pola[i], *zakresy[i], std::get<std::string>(projekt.wartosci[i]))) return &pola[i];
    }
    return nullptr;
}

} // namespace orvik
