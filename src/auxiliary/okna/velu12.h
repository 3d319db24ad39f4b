#pragma once
// The air-exchange analysis: add a window or door to a room.
#include "auxiliary/okna/DialogPomieszczenia.h"

namespace orvik {

namespace velu12 {
using namespace dialogPomieszczenia;
} // namespace velu12

class TForm12 : public TDialogPomieszczenia {
public:
    explicit TForm12(TForm10& analiza);

    static const TabelaFormy& Tabela();

private:
    void Wykonaj(int r) override;
};

extern TForm12* Form12;

} // namespace orvik
