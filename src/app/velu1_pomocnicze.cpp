// The buttons beside the partition fields that open the estimator and the mean-U calculator over
// the main window; they are attached with the window's other handlers (velu1_zdarzenia.cpp).
#include "app/velu1.h"

#include "auxiliary/okna/KalkSrU.h"
#include "auxiliary/okna/kalkPow.h"

namespace orvik {

void TForm1::SrednieUClick(NazwaEdycji poleU)
{
    Form37->poleDocelowe = poleU;
    Form37->ShowModal();
}

void TForm1::Estymatorpowierzchniprzegrd1Click() { Form100->ShowModal(); }

} // namespace orvik
