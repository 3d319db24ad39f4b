#include "project/KatalogMaterialow.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/RekordZListy.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/TypedFile.h"
#include "platform/base/Utf8.h"
#include "platform/base/Zakresy.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace orvik {
namespace {

constexpr std::size_t offsetLambdy = 101;

TypedFile Plik(const std::filesystem::path& plik)
{
    return TypedFile(plik, TMaterialDocieplenia::RozmiarRekordu, KatalogMaterialow::MaksLiczbaMaterialow);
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
    lista.pominiete = zawartosc.trailing.empty() ? 0 : 1;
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

// The first name out of the import pattern that no entry of the folder has: an earlier file kept
// there is never replaced by a later one of the same name.
std::optional<std::filesystem::path> WolnaNazwa(const std::filesystem::path& plik)
{
    constexpr int najwiecejProb = 1000;
    for (int n = 1; n <= najwiecejProb; ++n) {
        std::filesystem::path nowy = plik;
        nowy += n == 1 ? std::string(".imp") : "." + std::to_string(n) + ".imp";
        // Only a name known to be free: one that cannot be looked at (too long, say) is no candidate.
        std::error_code blad;
        if (std::filesystem::symlink_status(nowy, blad).type() == std::filesystem::file_type::not_found) return nowy;
    }
    return std::nullopt;
}

// An import file as read, and what the merge makes of its records.
struct PlikImportuWczytany {
    std::filesystem::path plik;
    TypedFile::Contents zawartosc;
    std::vector<RecordBuffer> pozostawione{}; // the records not taken, in file order
    KatalogMaterialow::Nieprzyjete nieprzyjete{};
    std::size_t przyjete = 0;
    std::size_t powtorzone = 0;
};

// The file rewritten with the records it keeps, its trailing piece after them; deleted when it keeps none.
void ZostawNieprzyjete(const PlikImportuWczytany& p)
{
    if (p.pozostawione.empty() && p.zawartosc.trailing.empty()) {
        std::error_code bladUsuniecia;
        std::filesystem::remove(p.plik, bladUsuniecia);
        return;
    }
    if (p.pozostawione.size() == p.zawartosc.records.size()) return; // nothing left it
    std::vector<std::uint8_t> bajty;
    for (const RecordBuffer& r : p.pozostawione) bajty.insert(bajty.end(), r.bytes().begin(), r.bytes().end());
    bajty.insert(bajty.end(), p.zawartosc.trailing.begin(), p.zawartosc.trailing.end());
    ReplaceFileSafely(p.plik, bajty);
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
    if (materialy.size() >= MaksLiczbaMaterialow) return {WynikDodania::BazaPelna};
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
        const std::optional<std::filesystem::path> nowy = WolnaNazwa(plik);
        std::error_code bladZmiany;
        if (nowy) std::filesystem::rename(plik, *nowy, bladZmiany);
        if (!nowy || bladZmiany) problemy.push_back({Rodzaj::NiePrzeniesiony, plik});
        else przeniesione.push_back(*nowy);
    }
    if (przeniesione.empty()) return problemy;

    std::vector<PlikImportuWczytany> pliki;
    for (const std::filesystem::path& plik : przeniesione) {
        try {
            pliki.push_back({plik, Plik(plik).readContents()});
        } catch (const EInOutError&) {
            problemy.push_back({Rodzaj::Nieczytelny, plik});
        }
    }
    if (pliki.empty()) return problemy;

    try {
        std::vector<TMaterialDocieplenia> materialy = Materialy(wczytaj());
        // Only a material the catalogue holds already, name and conductivity alike, or one taken
        // from a file before, is left out: the same file imported twice.
        std::set<std::pair<std::string, std::string>> obecne;
        for (const TMaterialDocieplenia& m : materialy) obecne.emplace(m.nazwa, m.lambda);
        for (PlikImportuWczytany& p : pliki) {
            Nieprzyjete& n = p.nieprzyjete;
            n.uszkodzone = p.zawartosc.trailing.empty() ? 0 : 1;
            for (const RecordBuffer& rekord : p.zawartosc.records) {
                std::size_t* powod = &n.uszkodzone;
                if (TMaterialDocieplenia::poprawny(rekord)) {
                    const TMaterialDocieplenia m = TMaterialDocieplenia::odczytaj(rekord);
                    switch (SprawdzNowyMaterial(m)) {
                    case WadaMaterialu::ZlaNazwa: powod = &n.zlaNazwa; break;
                    case WadaMaterialu::ZlaLambda: powod = &n.zlaLambda; break;
                    case WadaMaterialu::Brak:
                        if (obecne.contains({m.nazwa, m.lambda})) {
                            ++p.powtorzone;
                            continue;
                        }
                        if (materialy.size() >= MaksLiczbaMaterialow) {
                            powod = &n.ponadLimit;
                            break;
                        }
                        obecne.emplace(m.nazwa, m.lambda);
                        materialy.push_back(m);
                        ++p.przyjete;
                        continue;
                    }
                }
                ++*powod;
                p.pozostawione.push_back(rekord);
            }
        }
        Sortuj(materialy);
        Plik(plik_).replaceAll(Zakoduj(materialy));
    } catch (const EInOutError&) {
        // The records are in no catalogue: the files stay whole, under their new names.
        for (const PlikImportuWczytany& p : pliki) problemy.push_back({Rodzaj::NieZapisanoKatalogu, p.plik});
        return problemy;
    }
    for (const PlikImportuWczytany& p : pliki) {
        if (p.powtorzone > 0) problemy.push_back({Rodzaj::PowtorzoneMaterialy, p.plik, p.powtorzone});
        try {
            ZostawNieprzyjete(p);
            if (!p.nieprzyjete.zadne()) problemy.push_back({Rodzaj::Pozostawione, p.plik, p.przyjete, p.nieprzyjete});
        } catch (const EInOutError& e) {
            problemy.push_back({Rodzaj::NieZapisanoPozostawionych, p.plik, p.przyjete, p.nieprzyjete, e.what()});
        }
    }
    return problemy;
}

} // namespace orvik
