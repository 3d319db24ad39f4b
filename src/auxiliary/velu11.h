#pragma once
// The air-exchange analysis: delete a room.
#include "platform/ui/Formularz.h"

namespace orvik {

class TForm10;

namespace velu11 {
ORVIK_KONTROLKA(Lista, CB1);
ORVIK_KONTROLKA(Przycisk, BitBtn1); // "Usuń"
ORVIK_KONTROLKA(Przycisk, BitBtn2); // "Anuluj"
} // namespace velu11

class TForm11 : public TForm {
public:
    explicit TForm11(TForm10& analiza);

    static const TabelaFormy& Tabela();

private:
    void FormActivate();
    void BitBtn1Click();

    TForm10& analiza_;
};

extern TForm11* Form11;

} // namespace orvik
