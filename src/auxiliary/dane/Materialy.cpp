#include "auxiliary/dane/Materialy.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/RekordZListy.h"
#include "platform/base/TypedFile.h"
#include "platform/base/Utf8.h"
#include "platform/base/Zakresy.h"


namespace orvik {
namespace {

// The record's fields: offset, member, capacity; each a length byte and its characters.
struct PoleMaterialu {
    std::size_t offset;
    std::string TMaterial::*pole;
    std::size_t pojemnosc;
};

constexpr PoleMaterialu ukladMaterialu[] = {
    {0, &TMaterial::nazwa, 100},
    {101, &TMaterial::lambdaSrednioWilgotne, 10},
    {112, &TMaterial::lambdaWilgotne, 10},
    {123, &TMaterial::gestosc, 10},
    {134, &TMaterial::grubosc, 10},
    {145, &TMaterial::kod, 10},
};

TypedFile PlikGrupy(const std::filesystem::path& plik)
{
    // Far above any real group: a file beyond it (a device, a file that is no group) is refused unread.
    constexpr std::size_t najwiecejMaterialow = 100000;
    return TypedFile(plik, TMaterial::RozmiarRekordu, najwiecejMaterialow);
}

// A number of the range: the calculator takes such a layer as it stands.
bool WartoscWarstwy(const std::string& tekst, const Zakres& zakres)
{
    double wartosc = 0;
    return TryLiczbaWZakresie(tekst, zakres, wartosc);
}

// An air layer's conductivity is set by the calculator; the catalogue only shows one, "0" for a
// well-ventilated layer.
constexpr Zakres ZakresLambdyPowietrza{0, ZakresLambda.najwieksza};

} // namespace

const std::array<const char*, LiczbaGrupMaterialow> nazwyGrup = {
    "Asfalty",
    "Betony i wyroby betonowe",
    "Drewno i materiały drewnopodobne",
    "Gazy",
    "Grunty",
    "Guma",
    "Kamienie naturalne",
    "Materiały różne",
    "Materiały termoizolacyjne - standardowe",
    "Materiały termoizolacyjne - producentów",
    "Mury",
    "Mury i inne wyroby ceramiczne",
    "Powłoki i arkusze",
    "MATERIAŁY WŁASNE",
    "Przestrzenie dachowe",
    "Stropy",
    "Szczeliwa, taśmy uszczeln. i przerwy ciepl.",
    "Tworzywa sztuczne",
    "Tynki",
    "Warstwy powietrza",
    "Wyroby gipsowe",
    "Zasypki",
};

RecordBuffer TMaterial::zakoduj() const
{
    RecordBuffer rekord(RozmiarRekordu);
    for (const PoleMaterialu& p : ukladMaterialu) rekord.putString(p.offset, p.pojemnosc, this->*p.pole);
    return rekord;
}

TMaterial TMaterial::odczytaj(const RecordBuffer& rekord)
{
    TMaterial material;
    for (const PoleMaterialu& p : ukladMaterialu) material.*p.pole = rekord.getString(p.offset, p.pojemnosc);
    return material;
}

bool TMaterial::poprawny(const RecordBuffer& rekord)
{
    if (rekord.size() != RozmiarRekordu) return false;
    for (const PoleMaterialu& p : ukladMaterialu)
        if (rekord.getU8(p.offset) > p.pojemnosc) return false;
    const TMaterial material = odczytaj(rekord);
    const bool kodZnany = material.kod.empty() || material.kod == "PD" || WarstwaPowietrza(material.kod);
    return kodZnany && SprawdzWartosciMaterialu(material) == BlednaWartoscMaterialu::Brak;
}

bool WarstwaPowietrza(const std::string& kod)
{
    return kod == "NG" || kod == "NP" || kod == "ND" || kod == "SG" || kod == "SP" || kod == "SD" || kod == "D";
}

BlednaWartoscMaterialu SprawdzWartosciMaterialu(const TMaterial& material)
{
    const Zakres& lambda = WarstwaPowietrza(material.kod) ? ZakresLambdyPowietrza : ZakresLambda;
    if (!WartoscWarstwy(material.lambdaSrednioWilgotne, lambda)) return BlednaWartoscMaterialu::LambdaSrednioWilgotne;
    if (!WartoscWarstwy(material.lambdaWilgotne, lambda)) return BlednaWartoscMaterialu::LambdaWilgotne;
    if (!WartoscWarstwy(material.grubosc, ZakresGrubosci)) return BlednaWartoscMaterialu::Grubosc;
    return BlednaWartoscMaterialu::Brak;
}

std::vector<std::string> GrupaMaterialow::nazwy() const
{
    std::vector<std::string> wynik;
    for (const PozycjaGrupy& p : pozycje) wynik.push_back(p.nazwa);
    return wynik;
}

std::filesystem::path SciezkaGrupy(const std::filesystem::path& katalogProgramu, int grupa)
{
    return katalogProgramu / ("MAT" + std::to_string(grupa) + ".dta");
}

GrupaMaterialow WczytajGrupe(const std::filesystem::path& plik)
{
    const TypedFile grupa = PlikGrupy(plik);
    grupa.create();
    const TypedFile::Contents zawartosc = grupa.readContents();
    GrupaMaterialow wynik;
    wynik.pominiete = zawartosc.trailing.empty() ? 0 : 1;
    for (std::size_t i = 0; i < zawartosc.records.size(); ++i) {
        if (TMaterial::poprawny(zawartosc.records[i]))
            wynik.pozycje.push_back({TMaterial::odczytaj(zawartosc.records[i]).nazwa, static_cast<int>(i)});
        else
            ++wynik.pominiete;
    }
    return wynik;
}

TMaterial CzytajMaterial(const std::filesystem::path& plik, int numer)
{
    // A negative position becomes one beyond the last record, which gives the read error.
    return TMaterial::odczytaj(PlikGrupy(plik).read(static_cast<std::size_t>(numer)));
}

std::optional<TMaterial> CzytajMaterial(const std::filesystem::path& plik, const PozycjaGrupy& pozycja)
{
    return RekordZListy<TMaterial>(PlikGrupy(plik).readAll(), pozycja.numerRekordu, pozycja.nazwa);
}

bool UsunMaterial(const std::filesystem::path& plik, const PozycjaGrupy& pozycja)
{
    const TypedFile grupa = PlikGrupy(plik);
    std::vector<RecordBuffer> rekordy = grupa.readAll();
    if (!RekordZListy<TMaterial>(rekordy, pozycja.numerRekordu, pozycja.nazwa)) return false;
    rekordy.erase(rekordy.begin() + pozycja.numerRekordu);
    grupa.replaceAll(rekordy);
    return true;
}

void DodajMaterial(const std::filesystem::path& plik, const TMaterial& material)
{
    const TypedFile grupa = PlikGrupy(plik);
    grupa.create();
    std::vector<RecordBuffer> rekordy = grupa.readAll();
    rekordy.push_back(material.zakoduj());
    grupa.replaceAll(rekordy);
}

std::vector<ZnalezionyMaterial> SzukajMaterialu(const std::filesystem::path& katalogProgramu, const std::string& tekst)
{
    const std::string szukany = Utf8LowerCase(tekst);
    std::vector<ZnalezionyMaterial> znalezione;
    for (int grupa = 0; grupa < LiczbaGrupMaterialow; ++grupa) {
        std::vector<RecordBuffer> rekordy;
        try {
            rekordy = PlikGrupy(SciezkaGrupy(katalogProgramu, grupa)).readAll();
        } catch (const EInOutError&) {
            continue;
        }
        for (const RecordBuffer& rekord : rekordy) {
            if (!TMaterial::poprawny(rekord)) continue;
            TMaterial material = TMaterial::odczytaj(rekord);
            if (Utf8LowerCase(material.nazwa).find(szukany) != std::string::npos)
                znalezione.push_back({grupa, std::move(material)});
        }
    }
    return znalezione;
}

} // namespace orvik
