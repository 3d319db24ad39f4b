#pragma once
// Vendor window: KERVA's insulation systems.
#include "platform/ui/Ui.h"

#include <string>

namespace orvik {

class TForm34 : public TForm {
public:
    TForm34();

    // The vendor's web page, from kerva.dta in the program's directory.
    std::string WczytajAdresStrony() const;
    void BitBtn1Click();

    TGroupBox* GroupBox1;
    TBitBtn* BitBtn1;
};

extern TForm34* Form34;

} // namespace orvik
