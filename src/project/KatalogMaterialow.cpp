#include "project/KatalogMaterialow.h"

#include "platform/base/Cp1250.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/OpisBledu.h"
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
#include <string_view>
#include <system_error>
#include <utility>

namespace orvik {
namespace {

constexpr std::size_t offsetLambdy = 101;

TypedFile Plik(const std::filesystem::path& plik)
{
    return TypedFile(plik, TMaterialDocieplenia::RozmiarRekordu, KatalogMaterialow::MaksLiczbaMaterialow);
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

// The name a record sorts by, as cp1250 bytes: a record left unlisted sorts by its name as well.
std::string KluczNazwy(const RecordBuffer& rekord)
{
    return Utf8ToCp1250(rekord.getString(0, TMaterialDocieplenia::DlugoscNazwy));
}

// Every record by its name (equal names keep their order), each moved whole, byte for byte.
void Sortuj(std::vector<RecordBuffer>& rekordy)
{
    std::vector<std::pair<std::string, std::size_t>> klucze;
    klucze.reserve(rekordy.size());
    for (std::size_t i = 0; i < rekordy.size(); ++i) klucze.emplace_back(KluczNazwy(rekordy[i]), i);
    std::stable_sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RecordBuffer> posortowane;
    posortowane.reserve(rekordy.size());
    for (const auto& klucz : klucze) posortowane.push_back(std::move(rekordy[klucz.second]));
    rekordy = std::move(posortowane);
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
// there is never replaced by a later one of the same name. Without one, `dlaczego` says why.
std::optional<std::filesystem::path> WolnaNazwa(const std::filesystem::path& plik, std::string& dlaczego)
{
    constexpr int najwiecejProb = 1000;
    const auto nazwa = [&plik](int n) {
        std::filesystem::path nowy = plik;
        nowy += n == 1 ? std::string(".imp") : "." + std::to_string(n) + ".imp";
        return nowy;
    };
    for (int n = 1; n <= najwiecejProb; ++n) {
        const std::filesystem::path nowy = nazwa(n);
        // Only a name known to be free: one that cannot be looked at (too long, say) is no
        // candidate, and the next ones, longer, are none either.
        std::error_code blad;
        const std::filesystem::file_type typ = std::filesystem::symlink_status(nowy, blad).type();
        if (typ == std::filesystem::file_type::not_found) return nowy;
        if (blad) {
            dlaczego = OpisBleduSystemu(blad.value());
            return std::nullopt;
        }
    }
    dlaczego = "zajęte są wszystkie nazwy od \"" + nazwa(1).filename().string() + "\" do \"" +
               nazwa(najwiecejProb).filename().string() + "\"";
    return std::nullopt;
}

// The file a link in the import folder names; empty for anything else.
std::filesystem::path CelDowiazania(const std::filesystem::path& plik)
{
    std::error_code blad;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(plik, blad))) return {};
    const std::filesystem::path cel = std::filesystem::read_symlink(plik, blad);
    if (blad) return plik;
    return cel.is_relative() ? plik.parent_path() / cel : cel;
}

// An import file as read, and what the merge makes of its records.
struct PlikImportuWczytany {
    std::filesystem::path plik;
    std::filesystem::path dowiazanieDo;
    TypedFile::Beginning odczyt;
    std::vector<RecordBuffer> pozostawione{}; // the records not taken, in file order
    KatalogMaterialow::Nieprzyjete nieprzyjete{};
    std::size_t przyjete = 0;
    std::size_t powtorzone = 0;
};

enum class LosPliku { Usuniety, BezZmian, Zapisany };

// The file rewritten with the records it keeps, its trailing piece and the part of it left unread
// after them; deleted when it keeps none. A link is never written through: the records go into a
// new file in the link's place, and the file it named stays as it was.
LosPliku ZostawNieprzyjete(const PlikImportuWczytany& p)
{
    const TypedFile::Contents& zawartosc = p.odczyt.contents;
    const bool nieodczytane = p.odczyt.unreadBytes() > 0;
    if (p.pozostawione.empty() && zawartosc.trailing.empty() && !nieodczytane) {
        std::error_code bladUsuniecia;
        std::filesystem::remove(p.plik, bladUsuniecia);
        return LosPliku::Usuniety;
    }
    if (p.pozostawione.size() == zawartosc.records.size()) return LosPliku::BezZmian; // nothing left it
    std::vector<std::uint8_t> bajty;
    for (const RecordBuffer& r : p.pozostawione) bajty.insert(bajty.end(), r.bytes().begin(), r.bytes().end());
    bajty.insert(bajty.end(), zawartosc.trailing.begin(), zawartosc.trailing.end());
    if (!nieodczytane) {
        ReplaceEntrySafely(p.plik, bajty);
    } else {
        const std::string_view przeczytane(reinterpret_cast<const char*>(p.odczyt.bytes.data()), p.odczyt.bytes.size());
        ReplaceEntrySafely(p.plik, bajty, ReadBeginning{przeczytane, p.odczyt.fileSize});
    }
    return LosPliku::Zapisany;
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

std::vector<RecordBuffer> KatalogMaterialow::rekordy() const
{
    const TypedFile plik = Plik(plik_);
    plik.create();
    return plik.readAll();
}

void KatalogMaterialow::zapisz(const std::vector<RecordBuffer>& rekordy) const { Plik(plik_).replaceAll(rekordy); }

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
    std::vector<RecordBuffer> wszystkie = rekordy();
    if (!RekordZListy<TMaterialDocieplenia>(wszystkie, numerRekordu, nazwa)) return false;
    wszystkie.erase(wszystkie.begin() + numerRekordu);
    zapisz(wszystkie);
    return true;
}

void KatalogMaterialow::sortuj() const
{
    std::vector<RecordBuffer> wszystkie = rekordy();
    Sortuj(wszystkie);
    zapisz(wszystkie);
}

KatalogMaterialow::Dodanie KatalogMaterialow::dodaj(const TMaterialDocieplenia& material) const
{
    switch (SprawdzNowyMaterial(material)) {
    case WadaMaterialu::ZlaNazwa: return {WynikDodania::ZlaNazwa};
    case WadaMaterialu::ZlaLambda: return {WynikDodania::ZlaLambda};
    case WadaMaterialu::Brak: break;
    }

    std::vector<RecordBuffer> wszystkie = rekordy();
    // Every record counts towards the bound, the ones left unlisted too: they stay in the file.
    if (wszystkie.size() >= MaksLiczbaMaterialow) return {WynikDodania::BazaPelna};
    for (const RecordBuffer& r : wszystkie)
        if (TMaterialDocieplenia::poprawny(r) && TMaterialDocieplenia::odczytaj(r).nazwa == material.nazwa)
            return {WynikDodania::NazwaIstnieje};
    const RecordBuffer nowy = material.zakoduj();
    const std::string klucz = KluczNazwy(nowy);
    const auto miejsce = std::find_if(wszystkie.begin(), wszystkie.end(),
                                      [&klucz](const RecordBuffer& r) { return klucz < KluczNazwy(r); });
    const auto numer = static_cast<std::int32_t>(miejsce - wszystkie.begin());
    wszystkie.insert(miejsce, nowy);
    zapisz(wszystkie);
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
        std::string dlaczego;
        const std::optional<std::filesystem::path> nowy = WolnaNazwa(plik, dlaczego);
        std::error_code bladZmiany;
        if (nowy) std::filesystem::rename(plik, *nowy, bladZmiany);
        if (bladZmiany) dlaczego = OpisBleduSystemu(bladZmiany.value());
        if (!nowy || bladZmiany) problemy.push_back({Rodzaj::NiePrzeniesiony, plik, CelDowiazania(plik), 0, {}, dlaczego});
        else przeniesione.push_back(*nowy);
    }
    if (przeniesione.empty()) return problemy;

    // A file of any size is read as far as the catalogue could take its records; what lies past
    // that stays in it, counted.
    std::vector<PlikImportuWczytany> pliki;
    for (const std::filesystem::path& plik : przeniesione) {
        try {
            pliki.push_back({plik, CelDowiazania(plik), Plik(plik).readBeginning()});
        } catch (const EInOutError& e) {
            problemy.push_back({Rodzaj::Nieczytelny, plik, CelDowiazania(plik), 0, {}, e.what()});
        }
    }
    if (pliki.empty()) return problemy;

    try {
        std::vector<RecordBuffer> katalog = rekordy();
        // Only a material the catalogue holds already, name and conductivity alike, or one taken
        // from a file before, is left out: the same file imported twice.
        std::set<std::pair<std::string, std::string>> obecne;
        for (const RecordBuffer& r : katalog) {
            if (!TMaterialDocieplenia::poprawny(r)) continue;
            const TMaterialDocieplenia m = TMaterialDocieplenia::odczytaj(r);
            obecne.emplace(m.nazwa, m.lambda);
        }
        for (PlikImportuWczytany& p : pliki) {
            Nieprzyjete& n = p.nieprzyjete;
            n.uszkodzone = p.odczyt.contents.trailing.empty() ? 0 : 1;
            for (const RecordBuffer& rekord : p.odczyt.contents.records) {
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
                        if (katalog.size() >= MaksLiczbaMaterialow) {
                            powod = &n.ponadLimit;
                            break;
                        }
                        obecne.emplace(m.nazwa, m.lambda);
                        katalog.push_back(rekord);
                        ++p.przyjete;
                        continue;
                    }
                }
                ++*powod;
                p.pozostawione.push_back(rekord);
            }
            const std::uintmax_t nieodczytane = p.odczyt.unreadBytes();
            n.ponadOdczyt = static_cast<std::size_t>(nieodczytane / TMaterialDocieplenia::RozmiarRekordu);
            if (nieodczytane % TMaterialDocieplenia::RozmiarRekordu != 0) ++n.uszkodzone;
        }
        Sortuj(katalog);
        zapisz(katalog);
    } catch (const EInOutError& e) {
        // The records are in no catalogue: the files stay whole, under their new names.
        for (const PlikImportuWczytany& p : pliki)
            problemy.push_back({Rodzaj::NieZapisanoKatalogu, p.plik, p.dowiazanieDo, 0, {}, e.what()});
        return problemy;
    }
    for (const PlikImportuWczytany& p : pliki) {
        if (p.powtorzone > 0) problemy.push_back({Rodzaj::PowtorzoneMaterialy, p.plik, {}, p.powtorzone});
        try {
            const LosPliku los = ZostawNieprzyjete(p);
            if (!p.nieprzyjete.zadne())
                problemy.push_back({Rodzaj::Pozostawione, p.plik, p.dowiazanieDo, p.przyjete, p.nieprzyjete, {},
                                    !p.dowiazanieDo.empty() && los == LosPliku::Zapisany});
        } catch (const EInOutError& e) {
            problemy.push_back(
                {Rodzaj::NieZapisanoPozostawionych, p.plik, p.dowiazanieDo, p.przyjete, p.nieprzyjete, e.what()});
        }
    }
    return problemy;
}

} // namespace orvik
