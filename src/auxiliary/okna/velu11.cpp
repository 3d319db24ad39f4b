#include "auxiliary/okna/velu11.h"

#include "auxiliary/okna/velu10.h"

namespace orvik {

TForm11* Form11 = nullptr;

const TabelaFormy& TForm11::Tabela()
{
    static const TabelaFormy tabela = TabelaDialogu("Nr pomieszczenia do usunięcia:", "Usuń");
    return tabela;
}

TForm11::TForm11(TForm10& analiza) : TDialogPomieszczenia("Form11", Tabela(), analiza) {}

void TForm11::Wykonaj(int r) { analiza_.UsunPomieszczenie(r); }

} // namespace orvik
