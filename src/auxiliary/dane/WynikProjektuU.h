#pragma once
// The final U of a saved U-value calculator project (.oku), as the mean-U calculator takes it:
// computed again from the project's inputs, as the U-value calculator shows it once it has opened
// the file, never the result text the file stores.
#include "platform/services/Services.h"

#include <filesystem>
#include <string>
#include <variant>

namespace orvik {

// The U-value calculator's dialog for opening a project.
extern const FileDialogOptions OtwarcieProjektuU;

enum class BrakUProjektu {
    // No regular file, unreadable, of no layout, or holding a value no building can have: the
    // U-value calculator refuses to open it.
    PlikUszkodzony,
    // The inputs give no U yet (no layers, a field that is no number, one left empty).
    NieObliczony,
};

// Uk as the calculator shows it ("0.000").
std::variant<std::string, BrakUProjektu> UProjektu(const std::filesystem::path& plik);

} // namespace orvik
