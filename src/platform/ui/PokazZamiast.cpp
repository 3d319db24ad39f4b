#include "platform/ui/PokazZamiast.h"

#include "platform/ui/Form.h"

namespace orvik {
namespace {

class PrzywrocOkno {
public:
    explicit PrzywrocOkno(TForm& okno) : okno_(okno) {}
    ~PrzywrocOkno() { okno_.ShowWhenIdle(); }
    PrzywrocOkno(const PrzywrocOkno&) = delete;
    PrzywrocOkno& operator=(const PrzywrocOkno&) = delete;

private:
    TForm& okno_;
};

} // namespace

TModalResult PokazZamiast(TForm& ukryte, TForm& okno)
{
    ukryte.Hide();
    PrzywrocOkno przywroc(ukryte);
    return okno.ShowModal();
}

} // namespace orvik
