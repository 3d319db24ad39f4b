#pragma once
// A project's numbers weighed as a whole: before anything of an opened file is shown, and before a
// save writes one. A number that the check before OBLICZ, the ventilation-after window's check,
// the weather-station check or, on a ticked page under the stored criterion, the optimisation
// window's check would refuse for its value refuses the whole file. A text that is no number is
// left to those checks, as a typed one is; but for the station grid, whose check runs while the
// file loads.
#include "platform/base/Zakresy.h"
#include "project/UkladyProjektu.h"

#include <optional>

namespace orvik {

struct PoleProjektu;

// The range of the value a record field holds; none for a field no check weighs.
std::optional<Zakres> ZakresPolaProjektu(const PoleProjektu& pole);

// The first field, in the record's order, whose value refuses the project; none when all pass.
const PoleProjektu* PolePozaZakresem(const ProjektOdczytany& projekt);

} // namespace orvik
