#pragma once
// The U-value calculator's project file (.oku) and the typical-partition file (.okt): one
// fixed-size record, told from its older layouts by the file's size. Every field is named by the
// typed name of the calculator's control it comes from, so the window and the catalogue builder
// share one table; the file itself holds no names, only the values at their places.
#include "platform/base/NazwaKontrolki.h"
#include "platform/base/RecordBuffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace orvik {

inline constexpr int WierszeProjektuU = 13;

struct TProjektU {
    // The record written now; the older ones are read only.
    static constexpr std::size_t Rozmiar = 65628;

    int liczbaWarstw = 0; // 0..13
    // SG1 columns 0..4 (number, name, λ, d, code), then SG2 column 0 (the other λ).
    std::array<std::array<std::string, WierszeProjektuU>, 6> kolumny{};
    // Texts of edits, combo boxes and Label30.
    WartosciPol<std::string> teksty;
    // Check states of check boxes; Label33's is the condensation warning's.
    WartosciPol<bool> znaczniki;
    // Item indexes (-1 none) of lists and radio groups.
    WartosciPol<std::int32_t> indeksy;

    std::string Tekst(NazwaPola nazwa) const;
    bool Znacznik(NazwaPola nazwa) const;
    std::int32_t Indeks(NazwaPola nazwa) const;
};

inline constexpr std::size_t KolumnaSG2 = 5;

// The result a project holds while nothing is computed (the reset's "Uk"): no U of the partition.
inline constexpr const char* BrakWynikuU = "0,000";

// Whether a stored or shown result is a computed U: neither empty nor zero, the reset's figure
// however written (the calculation never gives a U shown as zero).
bool WynikUObliczony(const std::string& wynik);

// The stored result in the fields' notation: the decimal point some systems store becomes the
// comma, anything else stays as stored.
std::string TekstWynikuU(const TProjektU& projekt);

// The vendors of the typical-partition catalogue (each its folder's name) and the kinds of
// partition it lists.
const std::vector<std::string>& DostawcyPrzegrodTypowych();
const std::vector<std::string>& RodzajePrzegrodTypowych();

// The picture of a typical partition stored with this vendor and code, under the catalogue's
// folder; nothing when the vendor is not one of the list or the code is no plain file stem (empty,
// "..", a separator), so text from a file never leads outside the catalogue.
std::optional<std::filesystem::path> PlikPrzegrodyTypowej(const std::filesystem::path& katalog, const std::string& dostawca,
                                                          const std::string& kod, const std::string& rozszerzenie);

// The sizes a project file may have, oldest first.
inline constexpr std::array<std::size_t, 5> RozmiaryProjektuU = {2216, 63696, 65376, 65524, 65628};

enum class TypPolaU { Tekst, Znacznik, Indeks };

// One field of a layout: where it lies, what it holds and which control it belongs to.
struct PoleProjektuU {
    std::size_t poczatek;
    TypPolaU typ;
    NazwaPola nazwa;
    std::size_t pojemnosc; // a text's capacity; the number of items of a list (its indexes 0..n-1)
};

// The fields a layout holds besides the layer count and the grid columns (whose places are the
// same in every layout).
const std::vector<PoleProjektuU>& PolaProjektuU(std::size_t rozmiar);

// The newest record of a project; texts longer than their fields are cut.
RecordBuffer ZakodujProjektU(const TProjektU& projekt);

// The project of a record of one of the layouts' sizes; a longer record is read as the newest
// layout from its start, a shorter one gives nothing. A damaged record gives nothing too: a layer
// count above 13, an item index its list does not have (other than -1, none), or a result
// (Label30) that is neither empty nor a number. This reader alone decides what a project is, for
// the calculator and for every other window that takes something from its files.
std::optional<TProjektU> OdczytajProjektU(const RecordBuffer& rekord);

// The file's record, or nothing when the file is no regular file, cannot be read, is too short
// for its layout or holds a damaged record.
std::optional<TProjektU> CzytajPlikProjektuU(const std::filesystem::path& plik);

// The layout a typical-partition file is read with in the catalogue: the newest for exactly its
// size, else the one of 65524 bytes.
std::optional<TProjektU> CzytajPrzegrodeTypowa(const std::filesystem::path& plik);

} // namespace orvik
