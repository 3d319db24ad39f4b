#pragma once
// Errors of the controls themselves: an index outside a list or a grid. Their messages are meant
// for the default handler's box, like every other error of the program.
#include "platform/base/Errors.h"

#include <string>

namespace orvik {

class EListError : public Error {
public:
    explicit EListError(int index) : Error("Indeks listy poza zakresem (" + std::to_string(index) + ")") {}
};

class EInvalidGridOperation : public Error {
public:
    EInvalidGridOperation() : Error("Indeks siatki poza zakresem") {}
};

} // namespace orvik
