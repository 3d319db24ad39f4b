#pragma once
// The final U of a saved U-value calculator project (.oku), as the mean-U calculator takes it: the
// result the file stores, when the file is a project the U-value calculator opens and its result
// a computed U a partition can have.
#include <filesystem>
#include <string>
#include <variant>

namespace orvik {

enum class BrakUProjektu {
    // A file the U-value calculator would refuse to open.
    PlikUszkodzony,
    // No computed result: a project saved before its first calculation stores the reset's figure.
    BezWyniku,
    // A number outside the range of U (Zakresy.h).
    PozaZakresem,
};

// The stored result in the fields' notation (TekstWynikuU), or why there is none to take.
std::variant<std::string, BrakUProjektu> UProjektu(const std::filesystem::path& plik);

} // namespace orvik
