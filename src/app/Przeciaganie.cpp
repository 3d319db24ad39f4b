// Scrolling the long tabs by dragging on a scroll box's background: the further the pointer
// goes from where the left button went down, the faster the box scrolls.
#include "app/Przeciaganie.h"

#include "platform/ui/Ui.h"

#include <cstdlib>
#include <vector>

namespace orvik {

namespace {
// Pixels of distance from the press point per step of scrolling at each move.
constexpr int PikseleNaKrok = 15;

void ZbierzPudla(const TWinControl& kontrolka, std::vector<TScrollBox*>& pudla)
{
    for (int i = 0; i < kontrolka.ControlCount(); ++i) {
        auto* dziecko = dynamic_cast<TWinControl*>(kontrolka.Controls(i));
        if (!dziecko) continue;
        if (auto* pudlo = dynamic_cast<TScrollBox*>(dziecko)) pudla.push_back(pudlo);
        ZbierzPudla(*dziecko, pudla);
    }
}
} // namespace

PrzeciaganiePudel::PrzeciaganiePudel(TWinControl& okno) : okno_(okno) {}

void PrzeciaganiePudel::Podlacz()
{
    std::vector<TScrollBox*> pudla;
    ZbierzPudla(okno_, pudla);
    for (TScrollBox* pudlo : pudla) {
        pudlo->OnMouseDown = [this](TMouseButton, TShiftState stan, int, int y) {
            if (!(stan & ssLeft)) return;
            SetScreenCursor(crSizeNS);
            poczatek_ = y;
        };
        // The press point stays where it was, so every move scrolls again.
        pudlo->OnMouseMove = [this, pudlo](TShiftState stan, int, int y) {
            if (!(stan & ssLeft)) return;
            const int krok = std::abs(y - poczatek_) / PikseleNaKrok;
            pudlo->SetVertScrollPosition(pudlo->VertScrollPosition() + (y > poczatek_ ? krok : -krok));
        };
        pudlo->OnMouseUp = [](TMouseButton, TShiftState, int, int) { SetScreenCursor(crDefault); };
    }
}

} // namespace orvik
