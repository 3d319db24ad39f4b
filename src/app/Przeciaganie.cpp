// Scrolling the long tabs by dragging on a scroll box's background: the further the pointer
// goes from where the left button went down, the faster the box scrolls.
#include "app/velu1.h"

#include <cstdlib>

namespace orvik {

namespace {
// Pixels of distance from the press point per step of scrolling at each move.
constexpr int PikseleNaKrok = 15;
} // namespace

void TForm1::UstawPrzeciaganie()
{
    // The result tabs' scroll boxes come with those tabs; each one that is there is handled alike.
    for (const char* nazwa : {"ScrollBox1", "ScrollBox2", "ScrollBox3", "ScrollBox4", "ScrollBox5"}) {
        auto* pudlo = dynamic_cast<TScrollBox*>(FindComponent(nazwa));
        if (!pudlo) continue;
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
