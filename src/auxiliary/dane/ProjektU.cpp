#include "auxiliary/dane/ProjektU.h"

#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/RodzajePrzegrodU.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/RegularFile.h"

#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

using namespace velu2;

constexpr std::size_t Liczba = 10; // a number, S10
constexpr std::size_t Formalne = 100;

struct KolumnaU {
    std::size_t poczatek;
    std::size_t kolumna; // 0..4 SG1, KolumnaSG2
    std::size_t pojemnosc;
};

// The grid columns lie in the same place in every layout, 13 cells each.
constexpr std::array<KolumnaU, 6> KolumnyU = {{
    {4, 0, Liczba},
    {147, 1, 100},
    {1460, 2, Liczba},
    {1603, 3, Liczba},
    {1746, KolumnaSG2, Liczba},
    {1889, 4, Liczba},
}};

constexpr std::size_t LiczbaWarstw = 0;

using T = TypPolaU;

PoleProjektuU S(std::size_t poczatek, NazwaPola pole, std::size_t pojemnosc = Liczba)
{
    return {poczatek, T::Tekst, pole, pojemnosc};
}
PoleProjektuU Z(std::size_t poczatek, NazwaPola pole) { return {poczatek, T::Znacznik, pole, 0}; }
PoleProjektuU I(std::size_t poczatek, NazwaPola pole, std::size_t elementy) { return {poczatek, T::Indeks, pole, elementy}; }

void Dopisz(std::vector<PoleProjektuU>& do_, const std::vector<PoleProjektuU>& pola)
{
    do_.insert(do_.end(), pola.begin(), pola.end());
}

// The partition, temperatures, result and the first corrections: the same in every layout.
std::vector<PoleProjektuU> PolaPodstawowe()
{
    return {
        I(2032, ComboBox2, RodzajePrzegrodU.size()), S(2036, Edit6), S(2047, Edit7), S(2058, Edit8), S(2069, Edit9),
        S(2080, Edit10), S(2091, Edit11), S(2102, Edit12), I(2116, RG2, 2), S(2120, Label30),
        Z(2131, Label33), Z(2132, CheckBox1), S(2133, Edit1), S(2144, ComboBox1), Z(2155, CheckBox3),
        S(2156, Edit2), S(2167, ComboBoxAlfa), S(2178, Edit3), S(2189, Edit4), I(2200, RadioGroup1, 3),
    };
}

std::vector<PoleProjektuU> PolaMostkow()
{
    return {Z(2204, CheckBox4), S(2205, Edit13), Z(2216, CheckBox2), S(2217, Edit5)};
}

std::vector<PoleProjektuU> PolaOdwroconegoIElementow()
{
    return {
        Z(63695, CheckBox5), S(63696, Edit14), S(63707, Edit15), S(63718, Edit16), S(63729, Edit19),
        S(63740, Edit17), S(63751, Edit18), Z(63762, CheckBox6), I(63764, ComboBox4, 3), I(63768, ComboBox5, 3),
        I(63772, ComboBox6, 2), S(63776, Edit20), Z(63787, CheckBox7), I(63788, ComboBox3, 2), I(63792, ComboBox7, 4),
        S(63796, Edit21), Z(63807, CheckBox8), I(63808, ComboBox8, 5), S(63812, Edit22),
    };
}

constexpr std::array<NazwaEdycji, 14> PolaFormalne = {
    EditNazwaInwestora, EditUlicaInwestora, EditMiejscowoscInwestora, EditFirmaProjektanta,
    EditUlicaProjektanta, EditMiejscowoscProjektanta, EditImieProjektanta, EditUprawnieniaProjektanta,
    EditTypObiektu, EditUlicaObiektu, EditMiejscowoscObiektu, EditTytulProjektu, EditWeryfikator,
    EditUprawnieniaWeryfikatora,
};

// The typical partition and the formal data; the layouts differ in where they start, how long
// the typical name is and how many formal fields there are.
std::vector<PoleProjektuU> PolaDanychFormalnych(std::size_t flaga, std::size_t nazwaTypowej, std::size_t liczbaFormalnych)
{
    std::vector<PoleProjektuU> pola = {
        Z(flaga, CheckBoxPrzegrodaTypowa),
        S(flaga + 1, ComboBoxDostawcaPrzegrody, 50),
        S(flaga + 52, ComboBoxRodzajPrzegrody, 50),
        S(flaga + 103, EditNazwaPrzegrody, nazwaTypowej),
    };
    std::size_t p = flaga + 103 + nazwaTypowej + 1;
    pola.push_back(S(p, EditKodPrzegrody));
    p += Liczba + 1;
    for (std::size_t i = 0; i < liczbaFormalnych; ++i, p += Formalne + 1) pola.push_back(S(p, PolaFormalne[i], Formalne));
    pola.push_back(S(p, MaskEditData));
    pola.push_back(S(p + Liczba + 1, EditNumerRysunku));
    return pola;
}

std::vector<PoleProjektuU> Uklad(std::size_t rozmiar)
{
    std::vector<PoleProjektuU> pola = PolaPodstawowe();
    if (rozmiar == 2216) {
        Dopisz(pola, {Z(2204, CheckBox2), S(2205, Edit5)});
        return pola;
    }
    Dopisz(pola, PolaMostkow());
    if (rozmiar == 63696) return pola;
    Dopisz(pola, PolaOdwroconegoIElementow());
    if (rozmiar == 65376) Dopisz(pola, PolaDanychFormalnych(63823, 100, 13));
    else if (rozmiar == 65524) Dopisz(pola, PolaDanychFormalnych(63823, 150, 14));
    else {
        pola.push_back(S(63823, EditNazwaPrzegrodyZwyklej, 100));
        Dopisz(pola, PolaDanychFormalnych(63924, 150, 14));
    }
    return pola;
}

// The layout a record of this size is read with: its own, or the newest for any longer record.
std::optional<std::size_t> RozmiarUkladu(std::size_t rozmiarPliku)
{
    if (std::find(RozmiaryProjektuU.begin(), RozmiaryProjektuU.end(), rozmiarPliku) != RozmiaryProjektuU.end())
        return rozmiarPliku;
    if (rozmiarPliku > TProjektU::Rozmiar) return TProjektU::Rozmiar;
    return std::nullopt;
}

// A result in the fields' notation: the decimal point some systems store becomes the comma.
std::string WynikUWPolach(std::string wynik)
{
    std::replace(wynik.begin(), wynik.end(), '.', DecimalSeparator);
    return wynik;
}

// The result is only ever written by the calculation (or the reset's "0,000"): a text that is no
// number is noise, never a result. A point as the separator is taken too, from systems that use it.
bool WynikCzytelny(const TProjektU& projekt)
{
    const std::string wynik = TekstWynikuU(projekt);
    double liczba = 0;
    return wynik.empty() || (TryStrToFloat(wynik, liczba) && std::isfinite(liczba));
}

// Each index names an item of its list, or none: the lists offer nothing else.
bool IndeksyWListach(const TProjektU& projekt, std::size_t rozmiarUkladu)
{
    for (const PoleProjektuU& p : PolaProjektuU(rozmiarUkladu)) {
        const std::int32_t indeks = projekt.Indeks(p.nazwa);
        if (p.typ == T::Indeks && (indeks < -1 || indeks >= static_cast<std::int32_t>(p.pojemnosc))) return false;
    }
    return true;
}

std::size_t Komorka(const KolumnaU& k, int wiersz) { return k.poczatek + (k.pojemnosc + 1) * static_cast<std::size_t>(wiersz); }

std::optional<TProjektU> CzytajRekord(const std::filesystem::path& plik, std::size_t rozmiarUkladu)
{
    try {
        // The record is the file's start; whatever a longer file holds after it is not read.
        std::vector<std::uint8_t> bajty = ReadRegularFilePrefix(plik, rozmiarUkladu);
        if (bajty.size() < rozmiarUkladu) return std::nullopt;
        return OdczytajProjektU(RecordBuffer(std::move(bajty)));
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

} // namespace

std::string TProjektU::Tekst(NazwaPola nazwa) const
{
    const auto it = teksty.find(nazwa);
    return it == teksty.end() ? std::string() : it->second;
}

bool TProjektU::Znacznik(NazwaPola nazwa) const
{
    const auto it = znaczniki.find(nazwa);
    return it != znaczniki.end() && it->second;
}

std::int32_t TProjektU::Indeks(NazwaPola nazwa) const
{
    const auto it = indeksy.find(nazwa);
    return it == indeksy.end() ? -1 : it->second;
}

bool WynikUObliczony(const std::string& wynik)
{
    const std::string tekst = WynikUWPolach(wynik);
    double u = 0;
    return !tekst.empty() && !(TryStrToFloat(tekst, u) && u == 0);
}

std::string TekstWynikuU(const TProjektU& projekt)
{
    return WynikUWPolach(projekt.Tekst(Label30));
}

const std::vector<std::string>& DostawcyPrzegrodTypowych()
{
    static const std::vector<std::string> dostawcy = {"BASTERIN", "PALU"};
    return dostawcy;
}

const std::vector<std::string>& RodzajePrzegrodTypowych()
{
    static const std::vector<std::string> rodzaje = {
        "Ściana", "Ściana fundamentowa", "Dach płaski o układzie tradycyjnym", "Dach skośny",
        "Dach płaski o układzie odwróconym", "Balkon", "Strop nad piwnicą", "Strop poddasza", "Ścianka działowa",
        "Podłoga na gruncie"};
    return rodzaje;
}

std::optional<std::filesystem::path> PlikPrzegrodyTypowej(const std::filesystem::path& katalog, const std::string& dostawca,
                                                          const std::string& kod, const std::string& rozszerzenie)
{
    const auto& dostawcy = DostawcyPrzegrodTypowych();
    if (std::find(dostawcy.begin(), dostawcy.end(), dostawca) == dostawcy.end()) return std::nullopt;
    if (kod.empty() || kod == "." || kod == ".." || kod.find_first_of(std::string("/\\:\0", 4)) != std::string::npos)
        return std::nullopt;
    return katalog / "PrzegrodyTypowe" / dostawca / (kod + rozszerzenie);
}

const std::vector<PoleProjektuU>& PolaProjektuU(std::size_t rozmiar)
{
    static const std::map<std::size_t, std::vector<PoleProjektuU>> uklady = [] {
        std::map<std::size_t, std::vector<PoleProjektuU>> u;
        for (std::size_t r : RozmiaryProjektuU) u[r] = Uklad(r);
        return u;
    }();
    return uklady.at(rozmiar);
}

RecordBuffer ZakodujProjektU(const TProjektU& projekt)
{
    RecordBuffer rekord(TProjektU::Rozmiar);
    rekord.putI8(LiczbaWarstw, std::clamp(projekt.liczbaWarstw, 0, WierszeProjektuU));
    for (const KolumnaU& k : KolumnyU)
        for (int w = 0; w < WierszeProjektuU; ++w)
            rekord.putString(Komorka(k, w), k.pojemnosc, projekt.kolumny[k.kolumna][static_cast<std::size_t>(w)]);
    for (const PoleProjektuU& p : PolaProjektuU(TProjektU::Rozmiar)) {
        switch (p.typ) {
        case T::Tekst: rekord.putString(p.poczatek, p.pojemnosc, projekt.Tekst(p.nazwa)); break;
        case T::Znacznik: rekord.putBool(p.poczatek, projekt.Znacznik(p.nazwa)); break;
        case T::Indeks: rekord.putI32(p.poczatek, projekt.Indeks(p.nazwa)); break;
        }
    }
    return rekord;
}

std::optional<TProjektU> OdczytajProjektU(const RecordBuffer& rekord)
{
    const std::optional<std::size_t> uklad = RozmiarUkladu(rekord.size());
    if (!uklad) return std::nullopt;
    TProjektU projekt;
    // The layer count is a byte of 0..13: any other value is no count of this grid.
    projekt.liczbaWarstw = rekord.getU8(LiczbaWarstw);
    if (projekt.liczbaWarstw > WierszeProjektuU) return std::nullopt;
    for (const KolumnaU& k : KolumnyU)
        for (int w = 0; w < WierszeProjektuU; ++w)
            projekt.kolumny[k.kolumna][static_cast<std::size_t>(w)] = rekord.getString(Komorka(k, w), k.pojemnosc);
    for (const PoleProjektuU& p : PolaProjektuU(*uklad)) {
        switch (p.typ) {
        case T::Tekst: projekt.teksty[p.nazwa] = rekord.getString(p.poczatek, p.pojemnosc); break;
        case T::Znacznik: projekt.znaczniki[p.nazwa] = rekord.getBool(p.poczatek); break;
        case T::Indeks: projekt.indeksy[p.nazwa] = rekord.getI32(p.poczatek); break;
        }
    }
    if (!IndeksyWListach(projekt, *uklad) || !WynikCzytelny(projekt)) return std::nullopt;
    return projekt;
}

std::optional<TProjektU> CzytajPlikProjektuU(const std::filesystem::path& plik)
{
    std::error_code blad;
    const std::uintmax_t rozmiar = std::filesystem::file_size(plik, blad);
    if (blad) return std::nullopt;
    const std::optional<std::size_t> uklad = RozmiarUkladu(static_cast<std::size_t>(rozmiar));
    if (!uklad) return std::nullopt;
    return CzytajRekord(plik, *uklad);
}

std::optional<TProjektU> CzytajPrzegrodeTypowa(const std::filesystem::path& plik)
{
    std::error_code blad;
    const std::uintmax_t rozmiar = std::filesystem::file_size(plik, blad);
    if (blad) return std::nullopt;
    return CzytajRekord(plik, rozmiar == TProjektU::Rozmiar ? TProjektU::Rozmiar : 65524);
}

} // namespace orvik
