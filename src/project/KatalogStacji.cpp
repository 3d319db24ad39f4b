#include "project/KatalogStacji.h"

#include "platform/base/PolishCollation.h"
#include "platform/base/TypedFile.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr std::size_t offsetTemperatur = 68;
constexpr std::size_t offsetDni = 116;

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

std::string TStacjaMeteo::nazwaWRekordzie(const std::string& nazwa)
{
    RecordBuffer rekord(RozmiarRekordu);
    rekord.putString(0, DlugoscNazwy, nazwa);
    return rekord.getString(0, DlugoscNazwy);
}

KatalogStacji::KatalogStacji(std::filesystem::path plik) : plik_(std::move(plik)) {}

std::vector<PozycjaListyStacji> KatalogStacji::wczytajListe() const
{
    const TypedFile plik(plik_, TStacjaMeteo::RozmiarRekordu);
    plik.create();
    std::vector<PozycjaListyStacji> lista;
    std::int32_t numer = 0;
    for (const RecordBuffer& rekord : plik.readAll())
        lista.push_back({TStacjaMeteo::odczytaj(rekord).nazwa, numer++});
    std::stable_sort(lista.begin(), lista.end(), [](const PozycjaListyStacji& a, const PozycjaListyStacji& b) {
        return ComparePolish(a.nazwa, b.nazwa) < 0;
    });
    return lista;
}

TStacjaMeteo KatalogStacji::czytaj(std::int32_t numerRekordu) const
{
    return TStacjaMeteo::odczytaj(TypedFile(plik_, TStacjaMeteo::RozmiarRekordu).read(numerRekordu));
}

void KatalogStacji::usun(std::int32_t numerRekordu) const
{
    const TypedFile plik(plik_, TStacjaMeteo::RozmiarRekordu);
    std::vector<RecordBuffer> rekordy = plik.readAll();
    if (numerRekordu >= 0 && static_cast<std::size_t>(numerRekordu) < rekordy.size())
        rekordy.erase(rekordy.begin() + numerRekordu);
    plik.replaceAll(rekordy);
}

KatalogStacji::WynikDodania KatalogStacji::dodaj(const TStacjaMeteo& nowa) const
{
    TStacjaMeteo stacja = nowa;
    stacja.nazwa = TStacjaMeteo::nazwaWRekordzie(stacja.nazwa);

    const TypedFile plik(plik_, TStacjaMeteo::RozmiarRekordu);
    plik.create();
    std::vector<RecordBuffer> rekordy = plik.readAll();
    if (rekordy.size() >= MaksLiczbaStacji) return WynikDodania::BazaPelna;

    auto miejsce = rekordy.end();
    for (auto it = rekordy.begin(); it != rekordy.end(); ++it) {
        const int porownanie = ComparePolish(TStacjaMeteo::odczytaj(*it).nazwa, stacja.nazwa);
        if (porownanie == 0) return WynikDodania::NazwaIstnieje;
        if (porownanie > 0 && miejsce == rekordy.end()) miejsce = it;
    }
    rekordy.insert(miejsce, stacja.zakoduj());
    plik.replaceAll(rekordy);
    return WynikDodania::Dodano;
}

} // namespace orvik
