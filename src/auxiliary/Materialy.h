#pragma once
// The building-material catalogue of the U-value calculator: 22 group files "MAT0.dta" ..
// "MAT21.dta" of 156-byte records with no header, one material each. Group 13 holds the user's
// own materials and is the only one written by the program.
#include "platform/base/RecordBuffer.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace orvik {

struct TMaterial {
    static constexpr std::size_t RozmiarRekordu = 156;

    std::string nazwa;
    std::string lambdaSrednioWilgotne;  // λ [W/(m·K)], text
    std::string lambdaWilgotne;
    std::string gestosc;  // dry bulk density [kg/m³], text
    std::string grubosc;  // default layer thickness [m], text
    std::string kod;      // "" or an air-layer or roof-space code

    RecordBuffer zakoduj() const;
    static TMaterial odczytaj(const RecordBuffer& rekord);
};

inline constexpr int LiczbaGrupMaterialow = 22;
inline constexpr int GrupaMaterialowWlasnych = 13;

// The groups in the order of the list and of the search.
extern const std::array<const char*, LiczbaGrupMaterialow> nazwyGrup;

// "MATn.dta" in the program directory.
std::filesystem::path SciezkaGrupy(const std::filesystem::path& katalogProgramu, int grupa);

// The names of a group's materials in file order; a missing group file is created empty. An
// unreadable file raises EInOutError with its Polish message.
std::vector<std::string> WczytajGrupe(const std::filesystem::path& plik);

// Material `numer` of a group file (its position in the list).
TMaterial CzytajMaterial(const std::filesystem::path& plik, int numer);

// Rewrites the group without the material at that position, through the safe replace: a failure
// leaves the file whole and raises EInOutError.
void UsunMaterial(const std::filesystem::path& plik, int numer);

// Appends a material at the end of the group, through the safe replace.
void DodajMaterial(const std::filesystem::path& plik, const TMaterial& material);

struct ZnalezionyMaterial {
    int grupa;
    TMaterial material;
};

// Every material of groups 0..21, in group order and then file order, whose name contains the
// text, both in lower case (so "ŁUPEK" finds "łupek"); blanks count as typed. A group file that is
// missing or cannot be read is passed over without a word.
std::vector<ZnalezionyMaterial> SzukajMaterialu(const std::filesystem::path& katalogProgramu, const std::string& tekst);

} // namespace orvik
