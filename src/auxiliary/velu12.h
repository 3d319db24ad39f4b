#pragma once
// The air-exchange analysis: add a window or door to a room.
#include "platform/ui/Formularz.h"

namespace orvik {

class TForm10;

namespace velu12 {
ORVIK_KONTROLKA(Lista, CB1);
ORVIK_KONTROLKA(Przycisk, BitBtn1); // "Dodaj"
ORVIK_KONTROLKA(Przycisk, BitBtn2); // "Anuluj"
} // namespace velu12

class TForm12 : public TForm {
public:
    explicit TForm12(TForm10& analiza);

    static const TabelaFormy& Tabela();

private:
    void FormActivate();
    void BitBtn1Click();

    TForm10& analiza_;
};

extern TForm12* Form12;

} // namespace orvik
