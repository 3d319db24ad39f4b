#pragma once
// The weather-station catalogue "Temp.dta": 164-byte records with no header, a station's name
// and its twelve monthly mean temperatures and heating days. The list shows the stations in
// Polish alphabetical order; each list entry keeps the number of its own record, so a file in
// any order shows and deletes the right station.
#include "platform/base/RecordBuffer.h"

#include <array>
#include <cstdint>
#include <filesystem>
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

    // The name as a record keeps it: cut to 67 characters, a character cp1250 lacks as '?'.
    static std::string nazwaWRekordzie(const std::string& nazwa);
};

// One entry of the sorted list: the station's name and the number of its record in the file.
struct PozycjaListyStacji {
    std::string nazwa;
    std::int32_t numerRekordu;
};

class KatalogStacji {
public:
    static constexpr std::size_t MaksLiczbaStacji = 128;

    explicit KatalogStacji(std::filesystem::path plik);

    // The names in list order, each with its record number; a missing file is created empty and
    // a trailing partial record is ignored.
    std::vector<PozycjaListyStacji> wczytajListe() const;
    TStacjaMeteo czytaj(std::int32_t numerRekordu) const;

    // Rewrites the catalogue without that record; a failure leaves the file whole.
    void usun(std::int32_t numerRekordu) const;

    enum class WynikDodania { Dodano, NazwaIstnieje, BazaPelna };
    // Inserts the station before the first record whose name sorts after it, so a sorted file
    // stays sorted. The name is compared as the record will keep it (nazwaWRekordzie).
    WynikDodania dodaj(const TStacjaMeteo& stacja) const;

private:
    std::filesystem::path plik_;
};

} // namespace orvik
