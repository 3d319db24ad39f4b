#pragma once
// The air-exchange analysis: delete a window or door.
#include "platform/ui/Formularz.h"

namespace orvik {

class TForm10;

namespace velu13 {
ORVIK_KONTROLKA(Ramka, GroupBox1);   // the room's group
ORVIK_KONTROLKA(Ramka, GroupBox2);   // the window's group
ORVIK_KONTROLKA(Lista, CB1);        // the room
ORVIK_KONTROLKA(Lista, CB2);        // its window or door
ORVIK_KONTROLKA(Przycisk, BitBtn1); // "Usuń"
ORVIK_KONTROLKA(Przycisk, BitBtn2); // "Anuluj"
} // namespace velu13

class TForm13 : public TForm {
public:
    explicit TForm13(TForm10& analiza);

    static const TabelaFormy& Tabela();

private:
    void FormActivate();
    void CB1Change();
    void BitBtn1Click();

    TForm10& analiza_;
};

extern TForm13* Form13;

} // namespace orvik
