#include "platform/ui/StosGrup.h"

namespace orvik {

namespace {
constexpr int Margines = 4;
} // namespace

TStosGrup::TStosGrup(TWinControl* parent, const std::string& name) : TScrollBox(parent, name) {}

void TStosGrup::Dodaj(TControl* grupa)
{
    grupy_.push_back(grupa);
    Uloz();
}

void TStosGrup::ChildChanged()
{
    // Moving the groups reports each move here again.
    if (ukladanie_) return;
    Uloz();
}

void TStosGrup::Uloz()
{
    ukladanie_ = true;
    int gora = Margines;
    for (TControl* grupa : grupy_) {
        if (!grupa->Visible()) continue;
        if (grupa->Left() != Margines || grupa->Top() != gora)
            grupa->SetBounds(Margines, gora, grupa->Width(), grupa->Height());
        gora += grupa->Height() + Margines;
    }
    ukladanie_ = false;
    TScrollBox::ChildChanged();
}

} // namespace orvik
