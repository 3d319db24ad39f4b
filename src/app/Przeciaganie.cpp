// Scrolling the long tabs by dragging on a scroll box's background: the further the pointer
// goes from where the left button went down, the faster the box scrolls.
#include "app/velu1.h"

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

void TForm1::UstawPrzeciaganie()
{
    // Every scroll box of the window, found on it rather than listed, so a tab built later with
    // its own box (the comparison tabs' ScrollBox1 and ScrollBox5) scrolls alike without a change
    // here; it must only be built before this runs.
    std::vector<TScrollBox*> pudla;
    ZbierzPudla(*this, pudla);
    for (TScrollBox* pudlo : pudla) {
        pudlo->OnMouseDown = [this](TMouseButton, TShiftState stan, int, int y) {
            if (!(stan & ssLeft)) return;
            SetScreenCursor(crSizeNS);
            poczatekPrzeciagania = y;
        };
        // The press point stays where it was, so every move scrolls again.
        pudlo->OnMouseMove = [this, pudlo](TShiftState stan, int, int y) {
            if (!(stan & ssLeft)) return;
            const int krok = std::abs(y - poczatekPrzeciagania) / PikseleNaKrok;
            pudlo->SetVertScrollPosition(pudlo->VertScrollPosition() + (y > poczatekPrzeciagania ? krok : -krok));
        };
        pudlo->OnMouseUp = [](TMouseButton, TShiftState, int, int) { SetScreenCursor(crDefault); };
    }
}

} // namespace orvik
