#pragma once
// The first half of saving a project: every field of the record read from the windows' current
// state. Only reads.
#include "project/KodekProjektu.h"
#include "project/OknaProjektu.h"

namespace orvik {

WartosciProjektu WypelnijProjekt(const OknaProjektu& okna);

} // namespace orvik
