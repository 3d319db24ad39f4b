#pragma once
// StrToFloat of a text read over and over while it seldom changes (the items of a running total,
// summed again at each change of any of them): parsed again only when the text is another.
#include "platform/base/Numbers.h"

#include <string>

namespace orvik {

class ZapamietanaLiczba {
public:
    // StrToFloat(tekst), with its EConvertError.
    double Z(const std::string& tekst)
    {
        if (!znana_ || tekst != tekst_) {
            wartosc_ = StrToFloat(tekst);
            tekst_ = tekst;
            znana_ = true;
        }
        return wartosc_;
    }

private:
    std::string tekst_;
    double wartosc_ = 0;
    bool znana_ = false;
};

} // namespace orvik
