#pragma once
// The air-exchange analysis: delete a room.
#include "auxiliary/okna/DialogPomieszczenia.h"

namespace orvik {

namespace velu11 {
using namespace dialogPomieszczenia;
} // namespace velu11

class TForm11 : public TDialogPomieszczenia {
public:
    explicit TForm11(TForm10& analiza);

    static const TabelaFormy& Tabela();

private:
    void Wykonaj(int r) override;
};

extern TForm11* Form11;

} // namespace orvik
