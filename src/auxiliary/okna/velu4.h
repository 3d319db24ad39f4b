#pragma once
// The U-value calculator's delete-layer dialog.
#include "platform/ui/Formularz.h"

namespace orvik {

namespace velu4 {
ORVIK_KONTROLKA(Lista, CB1);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
} // namespace velu4

class TForm4 : public TForm {
public:
    TForm4();

    static const TabelaFormy& Tabela();

private:
    void FormActivate();
    void BitBtn1Click();
};

extern TForm4* Form4;

} // namespace orvik
