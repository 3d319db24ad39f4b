#include "auxiliary/okna/duzySchematPrzegrody.h"

namespace orvik {

TForm42* Form42 = nullptr;

using namespace duzySchematPrzegrody;

const TabelaFormy& TForm42::Tabela()
{
    static const TabelaFormy tabela = {{.nazwa = ImageSchemat, .obszar = {0, 0, 750, 500}}};
    return tabela;
}

TForm42::TForm42() : TForm("Form42")
{
    SetCaption("PALU - schemat przegrody");
    SetClientSize(750, 500);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    ZbudujFormularz(*this, *this, Tabela());
    Kontrolka(*this, ImageSchemat)->SetStretch(true);
}

void TForm42::PokazSchemat(const TImage& schemat)
{
    Kontrolka(*this, ImageSchemat)->Assign(schemat);
    ShowModal();
}

} // namespace orvik
