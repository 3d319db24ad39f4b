#pragma once
// The air-exchange analysis's dialogs that choose one room and act on it: a group with the list
// of room numbers, the command (the OK button) and "Anuluj".
#include "platform/ui/Formularz.h"

#include <string>

namespace orvik {

class TForm10;

namespace dialogPomieszczenia {
ORVIK_KONTROLKA(Ramka, GroupBox1);
ORVIK_KONTROLKA(Lista, CB1);
ORVIK_KONTROLKA(Przycisk, BitBtn1); // the command
ORVIK_KONTROLKA(Przycisk, BitBtn2); // "Anuluj"
} // namespace dialogPomieszczenia

class TDialogPomieszczenia : public TForm {
protected:
    TDialogPomieszczenia(const std::string& nazwa, const TabelaFormy& tabela, TForm10& analiza);

    static TabelaFormy TabelaDialogu(const std::string& naglowek, const std::string& polecenie);

    // Acts on room r, counted from 1.
    virtual void Wykonaj(int r) = 0;

    TForm10& analiza_;

private:
    void FormActivate();
};

} // namespace orvik
