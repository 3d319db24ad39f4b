#include "project/KatalogStacji.h"

#include "platform/base/Cp1250.h"
#include "platform/base/PolishCollation.h"
#include "platform/base/RekordZListy.h"
#include "platform/base/TypedFile.h"
#include "platform/base/Utf8.h"
#include "platform/base/Zakresy.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr std::size_t offsetTemperatur = 68;
constexpr std::size_t offsetDni = 116;

TypedFile Plik(const std::filesystem::path& plik)
{
    return TypedFile(plik, TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji);
}

} // namespace

RecordBuffer TStacjaMeteo::zakoduj() const
{
    RecordBuffer rekord(RozmiarRekordu);
    rekord.putString(0, DlugoscNazwy, nazwa);
    for (std::size_t m = 0; m < 12; ++m) {
        rekord.putF32(offsetTemperatur + 4 * m, temperatury[m]);
        rekord.putI32(offsetDni + 4 * m, dniOgrzewania[m]);
    }
    return rekord;
}

TStacjaMeteo TStacjaMeteo::odczytaj(const RecordBuffer& rekord)
{
    TStacjaMeteo stacja;
    stacja.nazwa = rekord.getString(0, DlugoscNazwy);
    for (std::size_t m = 0; m < 12; ++m) {
        stacja.temperatury[m] = rekord.getF32(offsetTemperatur + 4 * m);
        stacja.dniOgrzewania[m] = rekord.getI32(offsetDni + 4 * m);
    }
    return stacja;
}

bool TStacjaMeteo::poprawny(const RecordBuffer& rekord)
{
    if (rekord.size() != RozmiarRekordu || rekord.getU8(0) > DlugoscNazwy) return false;
    for (std::size_t m = 0; m < 12; ++m) {
        if (!ZakresTemperaturyMiesiecznej.obejmuje(rekord.getF32(offsetTemperatur + 4 * m)) ||
            !ZakresDniOgrzewaniaWMiesiacu.obejmuje(rekord.getI32(offsetDni + 4 * m)))
            return false;
    }
    return true;
}

std::string BladNazwyStacji(const std::string& nazwa)
{
    if (std::all_of(nazwa.begin(), nazwa.end(), [](char c) { return c == ' ' || c == '\t'; }))
        return "Nie podałeś nazwy stacji meteorologicznej!";
    if (Utf8Length(nazwa) > TStacjaMeteo::DlugoscNazwy)
        return "Nazwa stacji meteorologicznej może mieć najwyżej " + std::to_string(TStacjaMeteo::DlugoscNazwy) +
               " znaków!";
    if (!Cp1250LostCharacters(nazwa).empty())
        return "Nazwa stacji meteorologicznej zawiera znaki, których nie można zapisać w bazie stacji!";
    return {};
}

std::string TStacjaMeteo::nazwaWRekordzie(const std::string& nazwa)
{
    RecordBuffer rekord(RozmiarRekordu);
    rekord.putString(0, DlugoscNazwy, nazwa);
    return rekord.getString(0, DlugoscNazwy);
}

KatalogStacji::KatalogStacji(std::filesystem::path plik) : plik_(std::move(plik)) {}

KatalogStacji::Lista KatalogStacji::wczytaj() const
{
    const TypedFile plik = Plik(plik_);
    plik.create();
    const TypedFile::Contents zawartosc = plik.readContents();
    Lista lista;
    lista.pominiete = zawartosc.trailing.empty() ? 0 : 1;
    // A skipped record keeps its number: the numbers are places in the file as it stands.
    std::int32_t numer = 0;
    for (const RecordBuffer& rekord : zawartosc.records) {
        if (TStacjaMeteo::poprawny(rekord))
            lista.pozycje.push_back({TStacjaMeteo::odczytaj(rekord).nazwa, numer});
        else
            ++lista.pominiete;
        ++numer;
    }
    std::stable_sort(lista.pozycje.begin(), lista.pozycje.end(),
                     [](const PozycjaListyStacji& a, const PozycjaListyStacji& b) {
                         return ComparePolish(a.nazwa, b.nazwa) < 0;
                     });
    return lista;
}

std::optional<TStacjaMeteo> KatalogStacji::czytaj(std::int32_t numerRekordu, const std::string& nazwa) const
{
    return RekordZListy<TStacjaMeteo>(Plik(plik_).readAll(), numerRekordu, nazwa);
}

bool KatalogStacji::usun(std::int32_t numerRekordu, const std::string& nazwa) const
{
    // Every other record stays byte for byte, the ones the list leaves out too; a trailing piece,
    // no record, is dropped.
    const TypedFile plik = Plik(plik_);
    std::vector<RecordBuffer> rekordy = plik.readAll();
    if (!RekordZListy<TStacjaMeteo>(rekordy, numerRekordu, nazwa)) return false;
    rekordy.erase(rekordy.begin() + numerRekordu);
    plik.replaceAll(rekordy);
    return true;
}

KatalogStacji::WynikDodania KatalogStacji::dodaj(const TStacjaMeteo& nowa) const
{
    TStacjaMeteo stacja = nowa;
    stacja.nazwa = TStacjaMeteo::nazwaWRekordzie(stacja.nazwa);

    const TypedFile plik = Plik(plik_);
    plik.create();
    std::vector<RecordBuffer> rekordy = plik.readAll();
    // Records left unlisted stay in the file, so they count towards its bound.
    if (rekordy.size() >= MaksLiczbaStacji) return WynikDodania::BazaPelna;

    auto miejsce = rekordy.end();
    for (auto it = rekordy.begin(); it != rekordy.end(); ++it) {
        const int porownanie = ComparePolish(TStacjaMeteo::odczytaj(*it).nazwa, stacja.nazwa);
        if (porownanie == 0 && TStacjaMeteo::poprawny(*it)) return WynikDodania::NazwaIstnieje;
        if (porownanie > 0 && miejsce == rekordy.end()) miejsce = it;
    }
    rekordy.insert(miejsce, stacja.zakoduj());
    plik.replaceAll(rekordy);
    return WynikDodania::Dodano;
}

} // namespace orvik
