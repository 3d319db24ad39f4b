#include "project/KatalogMaterialow.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/RekordZListy.h"
#include "platform/base/TypedFile.h"
#include "platform/base/Utf8.h"
#include "platform/base/Zakresy.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

namespace orvik {
namespace {

constexpr std::size_t offsetLambdy = 101;

// Far above any real catalogue: a file beyond it (a device, a file that is no catalogue) is refused unread.
constexpr std::size_t MaksLiczbaRekordow = 100000;

TypedFile Plik(const std::filesystem::path& plik)
{
    return TypedFile(plik, TMaterialDocieplenia::RozmiarRekordu, MaksLiczbaRekordow);
}

std::vector<RecordBuffer> Zakoduj(const std::vector<TMaterialDocieplenia>& materialy)
{
    std::vector<RecordBuffer> rekordy;
    rekordy.reserve(materialy.size());
    for (const TMaterialDocieplenia& m : materialy) rekordy.push_back(m.zakoduj());
    return rekordy;
}

// The sound records of a file's contents with their numbers, the others counted.
KatalogMaterialow::Lista Odczytaj(const TypedFile::Contents& zawartosc)
{
    KatalogMaterialow::Lista lista;
    lista.pominiete = zawartosc.trailingBytes > 0 ? 1 : 0;
    for (std::size_t i = 0; i < zawartosc.records.size(); ++i) {
        if (TMaterialDocieplenia::poprawny(zawartosc.records[i]))
            lista.pozycje.push_back({TMaterialDocieplenia::odczytaj(zawartosc.records[i]), static_cast<std::int32_t>(i)});
        else
            ++lista.pominiete;
    }
    return lista;
}

// The materials a rewrite keeps: the sound ones, but for the one numbered `bezRekordu` (-1: none).
std::vector<TMaterialDocieplenia> Materialy(const KatalogMaterialow::Lista& lista, std::int32_t bezRekordu = -1)
{
    std::vector<TMaterialDocieplenia> materialy;
    materialy.reserve(lista.pozycje.size());
    for (const PozycjaMaterialu& p : lista.pozycje)
        if (p.numerRekordu != bezRekordu) materialy.push_back(p.material);
    return materialy;
}

void Sortuj(std::vector<TMaterialDocieplenia>& materialy)
{
    std::stable_sort(materialy.begin(), materialy.end(),
                     [](const TMaterialDocieplenia& a, const TMaterialDocieplenia& b) { return NazwaPrzed(a.nazwa, b.nazwa); });
}

bool PlikImportu(const std::filesystem::directory_entry& wpis)
{
    std::string rozszerzenie = wpis.path().extension().string();
    std::transform(rozszerzenie.begin(), rozszerzenie.end(), rozszerzenie.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Anything but a folder is taken: one that is no regular file is refused when it is read.
    std::error_code blad;
    return rozszerzenie == ".dta" && !wpis.is_directory(blad);
}

// The materials of a whole import file that may enter the catalogue, the others counted with its
// damaged records; a file that is not regular or cannot be read is refused.
bool CzytajPlikImportu(const std::filesystem::path& plik, KatalogMaterialow::Lista& lista)
{
    try {
        lista = Odczytaj(Plik(plik).readContents());
    } catch (const EInOutError&) {
        return false;
    }
    lista.pominiete += std::erase_if(lista.pozycje, [](const PozycjaMaterialu& p) {
        return SprawdzNowyMaterial(p.material) != WadaMaterialu::Brak;
    });
    return true;
}

} // namespace

RecordBuffer TMaterialDocieplenia::zakoduj() const
{
    RecordBuffer rekord(RozmiarRekordu);
    rekord.putString(0, DlugoscNazwy, nazwa);
    rekord.putString(offsetLambdy, DlugoscLambdy, lambda);
    return rekord;
}

TMaterialDocieplenia TMaterialDocieplenia::odczytaj(const RecordBuffer& rekord)
{
    return {rekord.getString(0, DlugoscNazwy), rekord.getString(offsetLambdy, DlugoscLambdy)};
}

bool TMaterialDocieplenia::poprawny(const RecordBuffer& rekord)
{
    if (rekord.size() != RozmiarRekordu || rekord.getU8(0) > DlugoscNazwy || rekord.getU8(offsetLambdy) > DlugoscLambdy)
        return false;
    const TMaterialDocieplenia material = odczytaj(rekord);
    return !material.nazwa.empty() && LambdaMaterialuPoprawna(material.lambda);
}

bool LambdaMaterialuPoprawna(const std::string& lambda)
{
    double wartosc = 0;
    return Utf8Length(lambda) <= TMaterialDocieplenia::DlugoscLambdy && TryStrToFloat(lambda, wartosc) &&
           wartosc > 0 && wartosc <= std::numeric_limits<float>::max() && Single(wartosc) > 0;
}

WadaMaterialu SprawdzNowyMaterial(const TMaterialDocieplenia& material)
{
    const std::size_t dlugosc = Utf8Length(material.nazwa);
    if (dlugosc == 0 || dlugosc > TMaterialDocieplenia::DlugoscNazwy || !IsCp1250Text(material.nazwa))
        return WadaMaterialu::ZlaNazwa;
    float lambda = 0;
    if (Utf8Length(material.lambda) > TMaterialDocieplenia::DlugoscLambdy ||
        !TryPojedynczaWZakresie(material.lambda, ZakresLambda, lambda))
        return WadaMaterialu::ZlaLambda;
    return WadaMaterialu::Brak;
}

bool NazwaPrzed(const std::string& a, const std::string& b)
{
    // std::string compares its bytes as unsigned codes, the shorter of two equal beginnings first.
    return Utf8ToCp1250(a) < Utf8ToCp1250(b);
}

KatalogMaterialow::KatalogMaterialow(std::filesystem::path plik) : plik_(std::move(plik)) {}

KatalogMaterialow::Lista KatalogMaterialow::wczytaj() const
{
    const TypedFile plik = Plik(plik_);
    plik.create();
    return Odczytaj(plik.readContents());
}

std::optional<TMaterialDocieplenia> KatalogMaterialow::czytaj(std::int32_t numerRekordu, const std::string& nazwa) const
{
    return RekordZListy<TMaterialDocieplenia>(Plik(plik_).readAll(), numerRekordu, nazwa);
}

bool KatalogMaterialow::usun(std::int32_t numerRekordu, const std::string& nazwa) const
{
    const TypedFile plik = Plik(plik_);
    plik.create();
    const TypedFile::Contents zawartosc = plik.readContents();
    if (!RekordZListy<TMaterialDocieplenia>(zawartosc.records, numerRekordu, nazwa)) return false;
    plik.replaceAll(Zakoduj(Materialy(Odczytaj(zawartosc), numerRekordu)));
    return true;
}

void KatalogMaterialow::sortuj() const
{
    std::vector<TMaterialDocieplenia> materialy = Materialy(wczytaj());
    Sortuj(materialy);
    Plik(plik_).replaceAll(Zakoduj(materialy));
}

KatalogMaterialow::Dodanie KatalogMaterialow::dodaj(const TMaterialDocieplenia& material) const
{
    switch (SprawdzNowyMaterial(material)) {
    case WadaMaterialu::ZlaNazwa: return {WynikDodania::ZlaNazwa};
    case WadaMaterialu::ZlaLambda: return {WynikDodania::ZlaLambda};
    case WadaMaterialu::Brak: break;
    }

    std::vector<TMaterialDocieplenia> materialy = Materialy(wczytaj());
    for (const TMaterialDocieplenia& m : materialy)
        if (m.nazwa == material.nazwa) return {WynikDodania::NazwaIstnieje};
    const auto miejsce = std::upper_bound(materialy.begin(), materialy.end(), material,
                                          [](const TMaterialDocieplenia& a, const TMaterialDocieplenia& b) {
                                              return NazwaPrzed(a.nazwa, b.nazwa);
                                          });
    const auto numer = static_cast<std::int32_t>(miejsce - materialy.begin());
    materialy.insert(miejsce, material);
    Plik(plik_).replaceAll(Zakoduj(materialy));
    return {WynikDodania::Dodano, numer};
}

std::vector<KatalogMaterialow::ProblemImportu> KatalogMaterialow::importuj(const std::filesystem::path& folderImportu) const
{
    using Rodzaj = ProblemImportu::Rodzaj;
    std::vector<ProblemImportu> problemy;

    // First every file leaves the pattern, so a crash half-way never merges one twice.
    std::vector<std::filesystem::path> przeniesione;
    std::error_code blad;
    std::vector<std::filesystem::path> znalezione;
    for (std::filesystem::directory_iterator it(folderImportu, blad), koniec; !blad && it != koniec; it.increment(blad))
        if (PlikImportu(*it)) znalezione.push_back(it->path());
    std::sort(znalezione.begin(), znalezione.end());
    for (const std::filesystem::path& plik : znalezione) {
        std::filesystem::path nowy = plik;
        nowy += ".imp";
        std::error_code bladZmiany;
        std::filesystem::rename(plik, nowy, bladZmiany);
        if (bladZmiany) problemy.push_back({Rodzaj::NiePrzeniesiony, plik});
        else przeniesione.push_back(nowy);
    }
    if (przeniesione.empty()) return problemy;

    std::vector<std::vector<TMaterialDocieplenia>> nowe;
    std::vector<std::filesystem::path> przeczytane;
    for (const std::filesystem::path& plik : przeniesione) {
        Lista zPliku;
        if (!CzytajPlikImportu(plik, zPliku)) {
            problemy.push_back({Rodzaj::Nieczytelny, plik});
            continue;
        }
        if (zPliku.pominiete > 0) problemy.push_back({Rodzaj::UszkodzoneRekordy, plik, zPliku.pominiete});
        nowe.push_back(Materialy(zPliku));
        przeczytane.push_back(plik);
    }
    if (przeczytane.empty()) return problemy;

    // Only a material the catalogue holds already, name and conductivity alike, or one taken from
    // a file before, is left out: the same file imported twice.
    std::vector<std::size_t> powtorzone(przeczytane.size());
    try {
        std::vector<TMaterialDocieplenia> materialy = Materialy(wczytaj());
        std::set<std::pair<std::string, std::string>> obecne;
        for (const TMaterialDocieplenia& m : materialy) obecne.emplace(m.nazwa, m.lambda);
        for (std::size_t i = 0; i < nowe.size(); ++i)
            for (const TMaterialDocieplenia& m : nowe[i]) {
                if (obecne.emplace(m.nazwa, m.lambda).second) materialy.push_back(m);
                else ++powtorzone[i];
            }
        Sortuj(materialy);
        Plik(plik_).replaceAll(Zakoduj(materialy));
    } catch (const EInOutError&) {
        // The records are in no catalogue: the files stay, under their new names.
        for (const std::filesystem::path& plik : przeczytane) problemy.push_back({Rodzaj::NieZapisanoKatalogu, plik});
        return problemy;
    }
    for (std::size_t i = 0; i < przeczytane.size(); ++i) {
        if (powtorzone[i] > 0) problemy.push_back({Rodzaj::PowtorzoneMaterialy, przeczytane[i], powtorzone[i]});
        std::error_code bladUsuniecia;
        std::filesystem::remove(przeczytane[i], bladUsuniecia);
    }
    return problemy;
}

} // namespace orvik
