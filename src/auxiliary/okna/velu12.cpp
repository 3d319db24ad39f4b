#include "auxiliary/okna/velu12.h"

#include "auxiliary/okna/velu10.h"

namespace orvik {

TForm12* Form12 = nullptr;

const TabelaFormy& TForm12::Tabela()
{
    static const TabelaFormy tabela = TabelaDialogu("Nr pomieszczenia:", "Dodaj");
    return tabela;
}

TForm12::TForm12(TForm10& analiza) : TDialogPomieszczenia("Form12", Tabela(), analiza) {}

void TForm12::Wykonaj(int r) { analiza_.DodajOkno(r); }

} // namespace orvik
