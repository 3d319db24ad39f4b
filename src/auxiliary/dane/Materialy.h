#pragma once
// The building-material catalogue of the U-value calculator: 22 group files "MAT0.dta" ..
// "MAT21.dta" of 156-byte records with no header, one material each. Group 13 holds the user's
// own materials and is the only one written by the program.
#include "platform/base/RecordBuffer.h"

#include <array>
#include <filesystem>
#include <optional>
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

    // A record the program could have written: lengths within their fields, a known layer code,
    // and numbers the window takes (SprawdzWartosciMaterialu).
    static bool poprawny(const RecordBuffer& rekord);
};

// An air layer whose conductivity the calculator sets itself ("NG" .. "SD", and "D", which it
// leaves out).
bool WarstwaPowietrza(const std::string& kod);

// The first of a material's numbers the calculator cannot take, in the order the window checks
// them: each conductivity within the range of λ (Zakresy.h), an air layer's, which the calculator
// sets itself, not below 0, and the thickness within the range of layer thicknesses. Brak when
// all can.
enum class BlednaWartoscMaterialu { Brak, LambdaSrednioWilgotne, LambdaWilgotne, Grubosc };
BlednaWartoscMaterialu SprawdzWartosciMaterialu(const TMaterial& material);

inline constexpr int LiczbaGrupMaterialow = 22;
inline constexpr int GrupaMaterialowWlasnych = 13;

// The groups in the order of the list and of the search.
extern const std::array<const char*, LiczbaGrupMaterialow> nazwyGrup;

// "MATn.dta" in the program directory.
std::filesystem::path SciezkaGrupy(const std::filesystem::path& katalogProgramu, int grupa);

// One entry of a group's list: the material's name and the number of its record in the file.
struct PozycjaGrupy {
    std::string nazwa;
    int numerRekordu;
};
struct GrupaMaterialow {
    std::vector<PozycjaGrupy> pozycje;
    // Damaged records left out of the list (a trailing partial record counts as one).
    std::size_t pominiete = 0;

    std::vector<std::string> nazwy() const;
};

// The sound materials of a group in file order; a missing group file is created empty. Damaged
// records are skipped and counted. An unreadable file raises EInOutError with its Polish message.
GrupaMaterialow WczytajGrupe(const std::filesystem::path& plik);

// The material of record `numer` of a group file.
TMaterial CzytajMaterial(const std::filesystem::path& plik, int numer);

// A list entry is taken only while its record is still the listed one: a sound record of the
// listed name. Otherwise the file has changed since the list was read (another copy of the
// program added or deleted a material, or the record was damaged): none is read.
std::optional<TMaterial> CzytajMaterial(const std::filesystem::path& plik, const PozycjaGrupy& pozycja);

// Rewrites the group without the entry's record, every other record kept, through the safe
// replace: a failure leaves the file whole and raises EInOutError. False, nothing deleted, when
// the entry is not the listed one any more.
bool UsunMaterial(const std::filesystem::path& plik, const PozycjaGrupy& pozycja);

// Appends a material at the end of the group, through the safe replace.
void DodajMaterial(const std::filesystem::path& plik, const TMaterial& material);

struct ZnalezionyMaterial {
    int grupa;
    TMaterial material;
};

// Every sound material of groups 0..21, in group order and then file order, whose name contains
// the text, both in lower case (so "ŁUPEK" finds "łupek"); blanks count as typed. A group file
// that is missing or cannot be read, and a damaged record, are passed over without a word.
std::vector<ZnalezionyMaterial> SzukajMaterialu(const std::filesystem::path& katalogProgramu, const std::string& tekst);

} // namespace orvik
