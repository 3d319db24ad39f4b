#pragma once
// The final U of a saved U-value calculator project (.oku), as the mean-U calculator takes it: the
// result text the file stores, exactly as stored, when it is a U a partition can have.
#include "platform/services/Services.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace orvik {

// Every layout of the file begins with the oldest one, which holds the result text here.
inline constexpr std::size_t RozmiarNajstarszegoProjektuU = 2216;
inline constexpr std::size_t PolozenieWynikuU = 2120;
inline constexpr std::size_t PojemnoscWynikuU = 10;

// The U-value calculator's dialog for opening a project.
extern const FileDialogOptions OtwarcieProjektuU;

enum class BrakUProjektu {
    // No regular file, unreadable, or shorter than the oldest layout.
    PlikUszkodzony,
    // The stored text is no number: a project saved before its first calculation stores none.
    NieLiczba,
    // A number outside the range of U (Zakresy.h).
    PozaZakresem,
};

std::variant<std::string, BrakUProjektu> UProjektu(const std::filesystem::path& plik);

} // namespace orvik
