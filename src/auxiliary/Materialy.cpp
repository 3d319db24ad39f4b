#include "auxiliary/Materialy.h"

#include "platform/base/Errors.h"
#include "platform/base/TypedFile.h"
#include "platform/base/Utf8.h"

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

std::vector<TMaterial> CzytajGrupe(const std::filesystem::path& plik)
{
    std::vector<TMaterial> materialy;
    for (const RecordBuffer& rekord : PlikGrupy(plik).readAll()) materialy.push_back(TMaterial::odczytaj(rekord));
    return materialy;
}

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

std::filesystem::path SciezkaGrupy(const std::filesystem::path& katalogProgramu, int grupa)
{
    return katalogProgramu / ("MAT" + std::to_string(grupa) + ".dta");
}

std::vector<std::string> WczytajGrupe(const std::filesystem::path& plik)
{
    PlikGrupy(plik).create();
    std::vector<std::string> nazwy;
    for (const TMaterial& material : CzytajGrupe(plik)) nazwy.push_back(material.nazwa);
    return nazwy;
}

TMaterial CzytajMaterial(const std::filesystem::path& plik, int numer)
{
    // A negative position becomes one beyond the last record, which gives the read error.
    return TMaterial::odczytaj(PlikGrupy(plik).read(static_cast<std::size_t>(numer)));
}

void UsunMaterial(const std::filesystem::path& plik, int numer)
{
    const TypedFile grupa = PlikGrupy(plik);
    std::vector<RecordBuffer> rekordy = grupa.readAll();
    if (numer < 0 || static_cast<std::size_t>(numer) >= rekordy.size()) return;
    rekordy.erase(rekordy.begin() + numer);
    grupa.replaceAll(rekordy);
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
        std::vector<TMaterial> materialy;
        try {
            materialy = CzytajGrupe(SciezkaGrupy(katalogProgramu, grupa));
        } catch (const EInOutError&) {
            continue;
        }
        for (TMaterial& material : materialy)
            if (Utf8LowerCase(material.nazwa).find(szukany) != std::string::npos)
                znalezione.push_back({grupa, std::move(material)});
    }
    return znalezione;
}

} // namespace orvik
