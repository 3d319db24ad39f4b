#pragma once
// The air-exchange analysis's project file (.okv): one record of 239868 bytes holding the
// window's flags, entry fields and its four tables column by column, every cell a short cp1250
// string. Tables have fixed capacities of rows; a record that claims more is refused.
#include "auxiliary/dane/TabelaTekstow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orvik {

class RecordBuffer;

struct TProjektV {
    static constexpr std::size_t Rozmiar = 239868;

    bool nowaTabelaDanych = true;
    std::int32_t liczbaPomieszczen = 0;
    bool zakladkaDanych = false;        // "Okna/drzwi" visible
    bool zakladkaWynikow = false;       // "Wyniki obliczeń" visible
    bool zakladkaPodsumowania = false;  // "Podsumowanie wyników" visible
    // The room entry (name, area, height, windows and doors), then a0 and ΔP.
    std::array<std::string, 6> pola;
    TTabela pomieszczenia{5, 6};
    TTabela dane{8, 17};
    TTabela wyniki{10, 17};
    std::string zdanie; // the summary sentence
    TTabela podsumowanie{7, 15};
};

// What the file holds, and so what an analysis may hold: rooms (the summary needs a row more than
// there are rooms), windows and doors (one data row each) and the results' rows (one per window
// and one per room).
inline constexpr int MaksPomieszczen = 199;
inline constexpr int MaksOkien = 800;
inline constexpr int MaksWierszyWynikow = 1000;
inline const std::string PojemnoscAnalizy =
    "Analiza może objąć najwyżej 800 okien i drzwi oraz łącznie 1000 okien, drzwi i pomieszczeń.";

// Whether `okna` windows and doors of `pomieszczen` rooms fit the file's tables.
bool OknaMieszczaSie(std::int64_t okna, int pomieszczen);

// Whether the project fits the record: row counts within the tables' capacities, the number of
// rooms within 0..199 and within the rooms table.
bool MiesciSieWRekordzie(const TProjektV& projekt);

// The record of a project whose tables fit, whose rooms' windows and doors fit the tables, and
// whose every text its field holds as TekstDoPola writes it, names cut, numbers whole, or, a figure
// "Oblicz" computed, rounded to the unit (std::length_error otherwise, saying what does not fit).
RecordBuffer ZakodujProjektV(const TProjektV& projekt);

// The project of a record, or nothing when its tables or its rooms go beyond the record
// (MiesciSieWRekordzie). Rooms' numbers of windows and doors are read as stored, whatever they
// add up to: "Przygotuj tabelę danych", "Oblicz" and the save refuse more than the tables hold.
std::optional<TProjektV> OdczytajProjektV(const RecordBuffer& rekord);

// The building's air stream as stored: the rooms' summary air streams summed in 32 bits, an empty
// cell as 0; nothing when a cell holds no number or the sum leaves the 32-bit range. The numbers
// of the tables are not weighed here: "Przygotuj tabelę danych" and "Oblicz" check them, and the
// window the stream is sent into checks the stream.
std::optional<float> WymianaLaczna(const TProjektV& projekt);

// Writes the project through the safe replace and reports in a message box; true when the file
// is in place. A project that does not fit is refused, saying why (naming a text that its field
// cannot hold), and nothing is written.
bool ZapiszProjektV(const std::filesystem::path& plik, const TProjektV& projekt);

struct TOdczytanyProjektV {
    TProjektV projekt;
    float wymianaLaczna = 0;
};

// Reads a project with its tables as stored, or reports in a message box why it cannot and gives
// nothing: a damaged record, or a stored air stream that is no number.
std::optional<TOdczytanyProjektV> WczytajProjektV(const std::filesystem::path& plik);

} // namespace orvik
