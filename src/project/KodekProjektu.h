#pragma once
// The project record's bytes and its fields' values, one value per row of PolaProjektu():
// a text for S fields, an integer for I8 and I32, a truth for U8.
#include "platform/base/RecordBuffer.h"
#include "project/PolaProjektu.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace orvik {

using WartoscPola = std::variant<std::string, std::int32_t, bool>;
using WartosciProjektu = std::vector<WartoscPola>;

// A record of RozmiarProjektu bytes: zeros, then each field written once. Texts are cut to their
// field; a character cp1250 lacks is stored as "?".
RecordBuffer ZakodujProjekt(const WartosciProjektu& wartosci);

// Never fails on a record of RozmiarProjektu bytes: a length byte above its field's capacity
// reads as the capacity's characters; U8 fields apply their own rule.
WartosciProjektu OdkodujProjekt(const RecordBuffer& rekord);

} // namespace orvik
