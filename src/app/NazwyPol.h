#pragma once
// A field of the input tabs as the user finds it, for messages about a field that the check
// before OBLICZ does not look at: its caption path (the titles of the groups it stands in, then
// its own caption) and the page that holds it.
#include "platform/base/NazwaKontrolki.h"

#include <optional>
#include <string>

namespace orvik {

struct MiejscePola {
    std::string nazwa; // "Koszty produkcji ciepła - ciepłownia - Jednostkowa cena ciepła"
    int strona;
};

// Nothing for a control that is no input field.
std::optional<MiejscePola> ZnajdzMiejscePola(NazwaPola kontrolka);
// The place of a control the program's code holds to be an input field; one that is not is a
// fault of that code (std::logic_error naming the control).
MiejscePola MiejscePolaWejsciowego(NazwaPola kontrolka);

} // namespace orvik
