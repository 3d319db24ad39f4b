#pragma once
// The calculations' messages as the program's message boxes, so a script can answer and read them.
#include "optim/obliczenia/KomunikatyObliczen.h"

namespace orvik {

class KomunikatyProgramu : public KomunikatyObliczen {
public:
    void informacja(const std::string& temat, const std::string& tekst) override;
};

} // namespace orvik
