#pragma once
// Vendor window: BASTERIN's products.
#include "platform/ui/Ui.h"

#include <string>

namespace orvik {

class TForm35 : public TForm {
public:
    TForm35();

    // The vendor's web page, from bast.dta in the program's directory.
    std::string WczytajAdresStrony() const;
    void BitBtn1Click();
    // The vendor's technical summary, a page shipped in the program's directory.
    void BitBtn2Click();

    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
};

extern TForm35* Form35;

} // namespace orvik
