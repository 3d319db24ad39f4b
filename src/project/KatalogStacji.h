#pragma once
// The weather-station catalogue "Temp.dta": 164-byte records with no header, a station's name
// and its twelve monthly mean temperatures and heating days. The list shows the stations in
// Polish alphabetical order; each list entry keeps the number of its own record, so a file in
// any order shows and deletes the right station.
#include "platform/base/RecordBuffer.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

struct TStacjaMeteo {
    static constexpr std::size_t RozmiarRekordu = 164;
    static constexpr std::size_t DlugoscNazwy = 67;

    std::string nazwa;
    std::array<float, 12> temperatury{};
    std::array<std::int32_t, 12> dniOgrzewania{};

    RecordBuffer zakoduj() const;
    static TStacjaMeteo odczytaj(const RecordBuffer& rekord);

    // A record the program could have written: a name length within the field, temperatures a
    // station can have, heating days a month can have (platform/base/Zakresy.h).
    static bool poprawny(const RecordBuffer& rekord);

    // The name as a record keeps it: cut to 67 characters, a character cp1250 lacks as '?'.
    static std::string nazwaWRekordzie(const std::string& nazwa);
};

// Why a typed name cannot be a station's name (a Polish message), or empty when it can: a name
// is refused rather than stored other than typed.
std::string BladNazwyStacji(const std::string& nazwa);

// One entry of the sorted list: the station's name and the number of its record in the file.
struct PozycjaListyStacji {
    std::string nazwa;
    std::int32_t numerRekordu;
};

class KatalogStacji {
public:
    static constexpr std::size_t MaksLiczbaStacji = 128;

    explicit KatalogStacji(std::filesystem::path plik);

    struct Lista {
        std::vector<PozycjaListyStacji> pozycje;
        // Damaged records left out of the list (a trailing partial record counts as one).
        std::size_t pominiete = 0;
    };
    // The names in list order, each with its record number; a missing file is created empty.
    // Damaged records are skipped and counted; the file is not touched.
    Lista wczytaj() const;

    // A list entry is taken only while its record is still the listed one: a sound record of the
    // listed name. Otherwise the file has changed since the list was read (another copy of the
    // program added or deleted a station, or the record was damaged): none is read, nothing is
    // deleted.
    std::optional<TStacjaMeteo> czytaj(std::int32_t numerRekordu, const std::string& nazwa) const;
    // Rewrites the catalogue without that record, every other one byte for byte (the ones the
    // list leaves out too; a trailing piece, no record, is dropped); false when the entry is not
    // the listed one any more. A failure leaves the file whole.
    bool usun(std::int32_t numerRekordu, const std::string& nazwa) const;

    enum class WynikDodania { Dodano, NazwaIstnieje, BazaPelna };
    // Inserts the station before the first record whose name sorts after it, so a sorted file
    // stays sorted. The name is compared as the record will keep it (nazwaWRekordzie); only a
    // listed station's name is taken. Every other record stays byte for byte, and counts towards
    // MaksLiczbaStacji.
    WynikDodania dodaj(const TStacjaMeteo& stacja) const;

private:
    std::filesystem::path plik_;
};

} // namespace orvik
