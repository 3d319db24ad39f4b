#pragma once
// The final U of a saved U-value calculator project (.oku), as the mean-U calculator takes it.
#include "platform/services/Services.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace orvik {

// Every layout of the file begins with the oldest one, which holds the result text here.
inline constexpr std::size_t RozmiarNajstarszegoProjektuU = 2216;
inline constexpr std::size_t PolozenieWynikuU = 2120;
inline constexpr std::size_t PojemnoscWynikuU = 10;

// The U-value calculator's dialog for opening a project.
extern const FileDialogOptions OtwarcieProjektuU;

// The result text exactly as stored, or nothing when the file is no regular file, cannot be read
// or is shorter than the oldest layout.
std::optional<std::string> WczytajWynikProjektuU(const std::filesystem::path& plik);

} // namespace orvik
