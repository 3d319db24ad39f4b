#pragma once
// Vendor window: TZ's window profiles.
#include "platform/ui/Ui.h"

#include <string>

namespace orvik {

class TForm36 : public TForm {
public:
    TForm36();

    // The vendor's web page, from tz.dta in the program's directory; the main window's window
    // hint opens it too.
    std::string WczytajAdresStrony() const;
    void BitBtn1Click();

    TLabel* Label1;
    TBitBtn* BitBtn1;
};

extern TForm36* Form36;

} // namespace orvik
