#include "app/ZakresyProjektu.h"

#include "app/SprawdzaneDane.h"
#include "calc/NazwyOknaGlownego.h"
#include "optim/okna/velu15.h"
#include "platform/base/Numbers.h"
#include "project/PolaProjektu.h"

namespace orvik {

namespace {

bool KomorkaStacji(const PoleProjektu& pole)
{
    return pole.forma == Forma::Form1 && pole.wlasciwosc == Wlasciwosc::Komorka &&
           pole.kontrolka == NazwaPola(velu1::StringGrid1);
}

// A field's range, and whether it is a station cell, which must hold a number.
struct ZakresPolaRekordu {
    Zakres zakres;
    bool komorkaStacji;
};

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
        std::vector<std::optional<ZakresPolaRekordu>> z;
        for (const PoleProjektu& p : PolaProjektu()) {
            const std::optional<Zakres> zakres = ZakresPolaProjektu(p);
            z.push_back(zakres ? std::optional(ZakresPolaRekordu{*zakres, KomorkaStacji(p)}) : std::nullopt);
        }
        return z;
    }();
    return zakresy;
}

} // namespace

std::optional<Zakres> ZakresPolaProjektu(const PoleProjektu& pole)
{
    if (KomorkaStacji(pole)) return pole.wiersz == 0 ? ZakresTemperaturyMiesiecznej : ZakresDniOgrzewaniaWMiesiacu;
    if (pole.wlasciwosc != Wlasciwosc::Tekst) return std::nullopt;
    if (pole.forma == Forma::Form1) {
        if (const KrokSprawdzania* krok = KrokPola(pole.kontrolka)) return krok->zakres;
    } else if (pole.forma == Forma::Form15 && pole.kontrolka.klasa == KlasaKontrolki::Edycja) {
        if (const auto zakres = TForm15::ZakresPolaWentylacji(JakoKlasy<KlasaKontrolki::Edycja>(pole.kontrolka)))
            return zakres->zakres;
    }
    return std::nullopt;
}

const PoleProjektu* PolePozaZakresem(const ProjektOdczytany& projekt)
{
    const std::vector<PoleProjektu>& pola = PolaProjektu();
    const std::vector<std::optional<ZakresPolaRekordu>>& zakresy = ZakresyPolRekordu();
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (!zakresy[i] || !projekt.obecne[i] || !std::holds_alternative<std::string>(projekt.wartosci[i])) continue;
        if (!WartoscMozliwa(pola[i], *zakresy[i], std::get<std::string>(projekt.wartosci[i]))) return &pola[i];
    }
    return nullptr;
}

} // namespace orvik
