#pragma once
// Where a calculation's message goes. The calculations know no message boxes: the program passes
// one that shows the message through its message service, a test one that notes it.
#include <string>

namespace orvik {

class KomunikatyObliczen {
public:
    virtual ~KomunikatyObliczen() = default;
    // An information box captioned with the program's name and the topic (" - S-W").
    virtual void informacja(const std::string& temat, const std::string& tekst) = 0;
};

} // namespace orvik
