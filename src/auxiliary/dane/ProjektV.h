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

// Whether the project fits the record: row counts within the tables' capacities, the number of
// rooms within 0..199 and within the rooms table.
bool MiesciSieWRekordzie(const TProjektV& projekt);

// The record of a project that fits (std::length_error otherwise); texts longer than their
// fields are cut.
RecordBuffer ZakodujProjektV(const TProjektV& projekt);

// The project of a record, or nothing when the record does not fit the rules above.
std::optional<TProjektV> OdczytajProjektV(const RecordBuffer& rekord);

// Whether every number of the analysis's inputs lies within its quantity's range (the rooms,
// the data rows of their windows, the common a0 and ΔP), and every stored air stream and rate of
// the rooms' summary; texts that are no number are left to the window's checks, as when typed.
bool WartosciWZakresach(const TProjektV& projekt);

// The stored results are not taken on trust: when the project shows them, they are computed again
// from its tables and put in their place, and the building's air stream is the computed one. When
// the tables do not compute, the results go (their tabs hidden, the stream 0); when they give
// streams or rates no building has, nothing.
std::optional<float> PrzeliczWyniki(TProjektV& projekt);

// Writes the project through the safe replace and reports in a message box; true when the file
// is in place. A project that does not fit is refused and nothing is written.
bool ZapiszProjektV(const std::filesystem::path& plik, const TProjektV& projekt);

struct TOdczytanyProjektV {
    TProjektV projekt;
    float wymianaLaczna = 0;
};

// Reads a project, or reports in a message box why it cannot and gives nothing: a damaged record,
// a value no building has, results no building has.
std::optional<TOdczytanyProjektV> WczytajProjektV(const std::filesystem::path& plik);

} // namespace orvik
