// The auxiliary programs opened over the main window.
#include "app/velu1_pomocnicze.h"

#include "auxiliary/okna/KalkSrU.h"
#include "auxiliary/okna/ORVIK_F.h"
#include "auxiliary/okna/kalkPow.h"
#include "auxiliary/okna/velu10.h"
#include "platform/services/Services.h"
#include "platform/ui/PokazZamiast.h"

namespace orvik {

void UruchomKalkulator()
{
    if (!Services::shell().startCalculator())
        ShowMessage(" - kalkulator", "Brak kalkulatora systemowego!", MsgIcon::Warning);
}

ProgramyPomocnicze::ProgramyPomocnicze(TForm& okno) : okno_(okno) {}

void ProgramyPomocnicze::KalkulatorPowierzchni() { Form29->ShowModal(); }

void ProgramyPomocnicze::EstymatorPowierzchni() { Form100->ShowModal(); }

void ProgramyPomocnicze::SrednieU(NazwaEdycji poleU)
{
    Form37->poleDocelowe = poleU;
    Form37->ShowModal();
}

void ProgramyPomocnicze::AnalizaWymianyPowietrza(CelPrzeslania cel)
{
    Form10->UstawCelPrzeslania(cel);
    PokazZamiast(okno_, *Form10);
}

} // namespace orvik
