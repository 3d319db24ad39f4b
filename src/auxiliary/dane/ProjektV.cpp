#include "auxiliary/dane/ProjektV.h"

#include "auxiliary/dane/WymianaPowietrza.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"
#include "platform/base/TekstDoPola.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <variant>
#include <vector>

namespace orvik {
namespace {

constexpr std::size_t Liczba = 8;  // a number cell, S8
constexpr std::size_t Nazwa = 40;  // a room name, S40

struct Kolumna {
    int kolumna;
    std::size_t poczatek;
    std::size_t pojemnosc;
    RodzajPola rodzaj;
    bool obliczona = false; // a figure "Oblicz" wrote to tenths, not the user's data
};

// Whose figures a table's real-number columns hold.
enum class Liczby { Wpisane, Obliczone };

struct UkladTabeli {
    TTabela TProjektV::*tabela;
    const char* nazwa; // in the message that names a cell the file cannot hold
    std::size_t licznikWierszy;
    int pojemnosc;
    std::vector<Kolumna> kolumny;
};

// Number columns 2.. of a table lie one after another from `poczatek`, each `wiersze` cells long.
// Column 0 numbers the rows; `calkowite` are the other columns of whole numbers.
std::vector<Kolumna> Kolumny(std::size_t kolumna0, std::size_t poczatek, int wiersze, int ostatnia,
                             std::size_t kolumnaNazw, std::initializer_list<int> calkowite, Liczby liczby)
{
    std::vector<Kolumna> kolumny = {{0, kolumna0, Liczba, RodzajPola::Calkowita}};
    for (int k = 2; k <= ostatnia; ++k) {
        const bool calkowita = std::find(calkowite.begin(), calkowite.end(), k) != calkowite.end();
        kolumny.push_back({k, poczatek + static_cast<std::size_t>(k - 2) * (Liczba + 1) * wiersze, Liczba,
                           calkowita ? RodzajPola::Calkowita : RodzajPola::Liczba,
                           !calkowita && liczby == Liczby::Obliczone});
    }
    kolumny.push_back({1, kolumnaNazw, Nazwa, RodzajPola::Tekst});
    return kolumny;
}

// Each table: where its row count lies, its capacity of rows, then its columns: the Lp column,
// the number columns and, last in the record, the room names. The rooms' numbers of windows, the
// windows' numbers within their rooms and their copies in the results are whole numbers; the
// results and the summary are what "Oblicz" computed.
const std::vector<UkladTabeli>& Tabele()
{
    static const std::vector<UkladTabeli> tabele = {
        {&TProjektV::pomieszczenia, "Tabela pomieszczeń", 100, 200,
         Kolumny(104, 1904, 200, 4, 7304, {4}, Liczby::Wpisane)},
        {&TProjektV::dane, "Tabela danych", 15504, MaksOkien, Kolumny(15508, 22708, 800, 7, 65908, {2}, Liczby::Wpisane)},
        {&TProjektV::wyniki, "Wyniki obliczeń", 98708, MaksWierszyWynikow,
         Kolumny(98712, 107712, 1000, 9, 179712, {4}, Liczby::Obliczone)},
        {&TProjektV::podsumowanie, "Podsumowanie wyników", 220864, 200,
         Kolumny(220868, 222668, 200, 6, 231668, {}, Liczby::Obliczone)},
    };
    return tabele;
}

struct Pole {
    std::size_t poczatek;
    std::size_t pojemnosc;
    RodzajPola rodzaj;
    const char* nazwa;
};
const std::array<Pole, 6> Pola = {{
    {11, Nazwa, RodzajPola::Tekst, "Nazwa pomieszczenia"},
    {52, Liczba, RodzajPola::Liczba, "Powierzchnia"},
    {61, Liczba, RodzajPola::Liczba, "Wysokość"},
    {70, Liczba, RodzajPola::Calkowita, "Ilość okien/drzwi"},
    {79, Liczba, RodzajPola::Liczba, "Współczynnik przepływu (a0)"},
    {88, Liczba, RodzajPola::Liczba, "Różnica ciśnień (ΔP)"},
}};
constexpr std::size_t Zdanie = 220712;
constexpr std::size_t PojemnoscZdania = 150;

// A cell's place: a length byte and its characters per row.
std::size_t Komorka(const Kolumna& k, int wiersz)
{
    return k.poczatek + (k.pojemnosc + 1) * static_cast<std::size_t>(wiersz);
}

bool WierszeWPojemnosci(int wiersze, int pojemnosc) { return wiersze >= 0 && wiersze <= pojemnosc; }

const std::string TematZapisu = " - Zapis projektu";
const std::string TematBledu = " - Błąd";
const std::string Uszkodzony = "Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";
const std::string NieMiesciSie = "Projekt nie mieści się w pliku";

std::string TekstPozaPolem(const std::string& tekst, const std::string& gdzie)
{
    return NieMiesciSie + ": wartość \"" + tekst + "\" " + gdzie + " ma więcej niż " + std::to_string(Liczba)
           + " znaków, a krócej nie da się jej zapisać bez zmiany.";
}

// What a cell's field holds for its text (TekstDoPola); a computed figure with no shorter text of
// the same value, rounded to the unit when that fits.
std::optional<std::string> TekstKomorki(const std::string& tekst, const Kolumna& k)
{
    auto zapisany = TekstDoPola(tekst, k.pojemnosc, k.rodzaj);
    if (zapisany || !k.obliczona) return zapisany;
    // A result of a million and more loses at most half a unit, a few parts in ten million, near
    // the single precision it was computed in; refusing the save would lose the whole analysis.
    double wartosc = 0;
    if (!TryStrToFloat(tekst, wartosc)) return std::nullopt;
    std::string calkowity = FormatFloat("0", wartosc);
    if (calkowity.size() > k.pojemnosc) return std::nullopt;
    return calkowity;
}

// The project's record, or why the file cannot hold it.
std::variant<RecordBuffer, std::string> Zakoduj(const TProjektV& projekt)
{
    if (!MiesciSieWRekordzie(projekt))
        return NieMiesciSie + ": jego tabele mają więcej wierszy, niż plik może pomieścić.";
    if (!OknaMieszczaSie(LiczbaOkien(projekt.pomieszczenia, projekt.liczbaPomieszczen), projekt.liczbaPomieszczen))
        return NieMiesciSie + ". " + PojemnoscAnalizy;
    RecordBuffer rekord(TProjektV::Rozmiar);
    rekord.putBool(0, projekt.nowaTabelaDanych);
    rekord.putI32(4, projekt.liczbaPomieszczen);
    rekord.putBool(8, projekt.zakladkaDanych);
    rekord.putBool(9, projekt.zakladkaWynikow);
    rekord.putBool(10, projekt.zakladkaPodsumowania);
    for (std::size_t i = 0; i < Pola.size(); ++i) {
        const Pole& pole = Pola[i];
        const auto tekst = TekstDoPola(projekt.pola[i], pole.pojemnosc, pole.rodzaj);
        if (!tekst) return TekstPozaPolem(projekt.pola[i], "w polu \"" + std::string(pole.nazwa) + "\"");
        rekord.putString(pole.poczatek, pole.pojemnosc, *tekst);
    }
    for (const UkladTabeli& t : Tabele()) {
        const TTabela& tabela = projekt.*t.tabela;
        rekord.putI32(t.licznikWierszy, tabela.RowCount());
        for (const Kolumna& k : t.kolumny)
            for (int w = 0; w < tabela.RowCount(); ++w) {
                const std::string komorka = tabela.Cells(k.kolumna, w);
                const auto tekst = TekstKomorki(komorka, k);
                if (!tekst)
                    return TekstPozaPolem(komorka, "w tabeli \"" + std::string(t.nazwa) + "\" (wiersz " + IntToStr(w + 1)
                                                       + ", kolumna " + IntToStr(k.kolumna + 1) + ")");
                rekord.putString(Komorka(k, w), k.pojemnosc, *tekst);
            }
    }
    rekord.putString(Zdanie, PojemnoscZdania, projekt.zdanie);
    return rekord;
}

} // namespace

bool OknaMieszczaSie(std::int64_t okna, int pomieszczen)
{
    return okna <= MaksOkien && okna + pomieszczen <= MaksWierszyWynikow;
}

bool MiesciSieWRekordzie(const TProjektV& projekt)
{
    for (const UkladTabeli& t : Tabele())
        if (!WierszeWPojemnosci((projekt.*t.tabela).RowCount(), t.pojemnosc)) return false;
    return projekt.liczbaPomieszczen >= 0 && projekt.liczbaPomieszczen <= MaksPomieszczen
           && projekt.liczbaPomieszczen <= projekt.pomieszczenia.RowCount();
}

RecordBuffer ZakodujProjektV(const TProjektV& projekt)
{
    auto rekord = Zakoduj(projekt);
    if (auto* powod = std::get_if<std::string>(&rekord)) throw std::length_error(*powod);
    return std::get<RecordBuffer>(std::move(rekord));
}

std::optional<TProjektV> OdczytajProjektV(const RecordBuffer& rekord)
{
    if (rekord.size() != TProjektV::Rozmiar) return std::nullopt;
    TProjektV projekt;
    projekt.nowaTabelaDanych = rekord.getBool(0);
    projekt.liczbaPomieszczen = rekord.getI32(4);
    projekt.zakladkaDanych = rekord.getBool(8);
    projekt.zakladkaWynikow = rekord.getBool(9);
    projekt.zakladkaPodsumowania = rekord.getBool(10);
    for (std::size_t i = 0; i < Pola.size(); ++i)
        projekt.pola[i] = rekord.getString(Pola[i].poczatek, Pola[i].pojemnosc);
    for (const UkladTabeli& t : Tabele()) {
        const std::int32_t wiersze = rekord.getI32(t.licznikWierszy);
        if (!WierszeWPojemnosci(wiersze, t.pojemnosc)) return std::nullopt;
        TTabela& tabela = projekt.*t.tabela;
        tabela.SetRowCount(wiersze);
        for (const Kolumna& k : t.kolumny)
            for (int w = 0; w < wiersze; ++w)
                tabela.SetCells(k.kolumna, w, rekord.getString(Komorka(k, w), k.pojemnosc));
    }
    projekt.zdanie = rekord.getString(Zdanie, PojemnoscZdania);
    // Rooms' counts of windows beyond the tables are the user's data, as an earlier version saved
    // them: the window holds them safely, and its commands and the save refuse them.
    if (!MiesciSieWRekordzie(projekt)) return std::nullopt;
    return projekt;
}

std::optional<float> WymianaLaczna(const TProjektV& projekt)
{
    float suma = 0;
    for (int pomieszczenie = 0; pomieszczenie < projekt.liczbaPomieszczen; ++pomieszczenie) {
        const std::string komorka = projekt.podsumowanie.Cells(4, pomieszczenie);
        double wymiana = 0;
        if (!komorka.empty() && !TryStrToFloat(komorka, wymiana)) return std::nullopt;
        // A stream beyond 32 bits could never be sent on as a number.
        suma = Single(suma + wymiana);
        if (!std::isfinite(suma)) return std::nullopt;
    }
    return suma;
}

bool ZapiszProjektV(const std::filesystem::path& plik, const TProjektV& projekt)
{
    auto rekord = Zakoduj(projekt);
    if (auto* powod = std::get_if<std::string>(&rekord)) {
        ShowMessage(TematZapisu, *powod, MsgIcon::Error);
        return false;
    }
    try {
        ReplaceFileSafely(plik, std::get<RecordBuffer>(rekord).bytes(), TProjektV::Rozmiar);
    } catch (const EInOutError&) {
        ShowMessage(TematZapisu, "Próba zapisania projektu do pliku zakończyła się niepowodzeniem.", MsgIcon::Error);
        return false;
    }
    ShowMessage(TematZapisu, "Projekt został pomyślnie zapisany w pliku!", MsgIcon::Warning);
    return true;
}

std::optional<TOdczytanyProjektV> WczytajProjektV(const std::filesystem::path& plik)
{
    std::optional<RecordBuffer> rekord;
    try {
        // One record is the whole project; what a longer file holds after it is not read.
        std::vector<std::uint8_t> bajty = ReadRegularFilePrefix(plik, TProjektV::Rozmiar);
        if (bajty.size() == TProjektV::Rozmiar) rekord = RecordBuffer(std::move(bajty));
    } catch (const EInOutError&) {
        ShowMessage(TematBledu, "Próba odczytania projektu z pliku zakończyła się niepowodzeniem.", MsgIcon::Error);
        return std::nullopt;
    }
    std::optional<TProjektV> projekt;
    std::optional<float> wymiana;
    if (rekord) projekt = OdczytajProjektV(*rekord);
    if (projekt) wymiana = WymianaLaczna(*projekt);
    if (!wymiana) {
        ShowMessage(TematBledu, Uszkodzony, MsgIcon::Error);
        return std::nullopt;
    }
    return TOdczytanyProjektV{std::move(*projekt), *wymiana};
}

} // namespace orvik
