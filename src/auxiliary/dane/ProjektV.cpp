#include "auxiliary/dane/ProjektV.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"
#include "platform/services/Services.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace orvik {
namespace {

constexpr std::size_t Liczba = 8;  // a number cell, S8
constexpr std::size_t Nazwa = 40;  // a room name, S40
constexpr int MaksLiczbaPomieszczen = 199; // the summary needs one row more

struct Kolumna {
    int kolumna;
    std::size_t poczatek;
    std::size_t pojemnosc;
};

struct UkladTabeli {
    TTabela TProjektV::*tabela;
    std::size_t licznikWierszy;
    int pojemnosc;
    std::vector<Kolumna> kolumny;
};

// Number columns 2.. of a table lie one after another from `poczatek`, each `wiersze` cells long.
std::vector<Kolumna> Kolumny(std::size_t kolumna0, std::size_t poczatek, int wiersze, int ostatnia,
                             std::size_t kolumnaNazw)
{
    std::vector<Kolumna> kolumny = {{0, kolumna0, Liczba}};
    for (int k = 2; k <= ostatnia; ++k)
        kolumny.push_back({k, poczatek + static_cast<std::size_t>(k - 2) * (Liczba + 1) * wiersze, Liczba});
    kolumny.push_back({1, kolumnaNazw, Nazwa});
    return kolumny;
}

// Each table: where its row count lies, its capacity of rows, then its columns: the Lp column,
// the number columns and, last in the record, the room names.
const std::vector<UkladTabeli>& Tabele()
{
    static const std::vector<UkladTabeli> tabele = {
        {&TProjektV::pomieszczenia, 100, 200, Kolumny(104, 1904, 200, 4, 7304)},
        {&TProjektV::dane, 15504, 800, Kolumny(15508, 22708, 800, 7, 65908)},
        {&TProjektV::wyniki, 98708, 1000, Kolumny(98712, 107712, 1000, 9, 179712)},
        {&TProjektV::podsumowanie, 220864, 200, Kolumny(220868, 222668, 200, 6, 231668)},
    };
    return tabele;
}

struct Pole {
    std::size_t poczatek;
    std::size_t pojemnosc;
};
constexpr std::array<Pole, 6> Pola = {
    {{11, Nazwa}, {52, Liczba}, {61, Liczba}, {70, Liczba}, {79, Liczba}, {88, Liczba}}};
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

} // namespace

bool MiesciSieWRekordzie(const TProjektV& projekt)
{
    for (const UkladTabeli& t : Tabele())
        if (!WierszeWPojemnosci((projekt.*t.tabela).RowCount(), t.pojemnosc)) return false;
    return projekt.liczbaPomieszczen >= 0 && projekt.liczbaPomieszczen <= MaksLiczbaPomieszczen
           && projekt.liczbaPomieszczen <= projekt.pomieszczenia.RowCount();
}

RecordBuffer ZakodujProjektV(const TProjektV& projekt)
{
    if (!MiesciSieWRekordzie(projekt)) throw std::length_error("projekt nie mieści się w rekordzie");
    RecordBuffer rekord(TProjektV::Rozmiar);
    rekord.putBool(0, projekt.nowaTabelaDanych);
    rekord.putI32(4, projekt.liczbaPomieszczen);
    rekord.putBool(8, projekt.zakladkaDanych);
    rekord.putBool(9, projekt.zakladkaWynikow);
    rekord.putBool(10, projekt.zakladkaPodsumowania);
    for (std::size_t i = 0; i < Pola.size(); ++i)
        rekord.putString(Pola[i].poczatek, Pola[i].pojemnosc, projekt.pola[i]);
    for (const UkladTabeli& t : Tabele()) {
        const TTabela& tabela = projekt.*t.tabela;
        rekord.putI32(t.licznikWierszy, tabela.RowCount());
        for (const Kolumna& k : t.kolumny)
            for (int w = 0; w < tabela.RowCount(); ++w)
                rekord.putString(Komorka(k, w), k.pojemnosc, tabela.Cells(k.kolumna, w));
    }
    rekord.putString(Zdanie, PojemnoscZdania, projekt.zdanie);
    return rekord;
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
    if (!MiesciSieWRekordzie(projekt)) {
        ShowMessage(TematZapisu, "Projekt nie mieści się w pliku: jego tabele mają więcej wierszy, niż plik może pomieścić.",
                    MsgIcon::Error);
        return false;
    }
    try {
        ReplaceFileSafely(plik, ZakodujProjektV(projekt).bytes());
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
