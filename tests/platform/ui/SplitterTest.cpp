// Splitters: dragging the bar shares the room between the left-aligned control before it and the
// control filling the rest, never below the least size on either side.
#include "support/UiTest.h"

#include "platform/ui/Formularz.h"
#include "platform/ui/Ui.h"

#include <QCursor>
#include <QRect>
#include <QWidget>

namespace orvik::test {
namespace {

ORVIK_KONTROLKA(Panel, PanelLista);
ORVIK_KONTROLKA(Rozdzielacz, Splitter1);
ORVIK_KONTROLKA(Panel, PanelPodglad);

// A list 120 pixels wide, the bar, and a preview filling the rest of 400 pixels, built by the
// form kit as the report window is.
class DzielonaForma : public TForm {
public:
    DzielonaForma() : TForm("Form1")
    {
        SetClientSize(400, 200);
        static const TabelaFormy tabela = {
            {.nazwa = PanelLista, .obszar = {0, 0, 120, 200}},
            {.nazwa = Splitter1, .obszar = {120, 0, 3, 200}},
            {.nazwa = PanelPodglad, .obszar = {123, 0, 277, 200}},
        };
        ZbudujFormularz(*this, tabela);
        Lista()->SetAlign(alLeft);
        Podglad()->SetAlign(alClient);
    }
    TPanel* Lista() const { return Kontrolka(*this, PanelLista); }
    TSplitter* Pasek() const { return Kontrolka(*this, Splitter1); }
    TPanel* Podglad() const { return Kontrolka(*this, PanelPodglad); }
};

class SplitterTest : public UiTest {};

TEST_F(SplitterTest, DraggingSharesTheRoomBetweenTheListAndThePreview)
{
    struct Przypadek {
        std::vector<int> przesuniecia;
        int minimum;
        int lista; // the list's width after them
    };
    const Przypadek przypadki[] = {
        {{40}, 30, 160},
        {{40, -15}, 30, 145},
        {{-200}, 30, 30},
        {{1000}, 30, 367}, // 400 less the bar and the preview's least 30
        {{-200}, 50, 50},
        {{1000}, 50, 347},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.lista);
        auto* forma = Application->CreateForm<DzielonaForma>();
        forma->Show();
        EXPECT_EQ(forma->Pasek()->Align(), alLeft);
        EXPECT_EQ(forma->Pasek()->Left(), 120);
        forma->Pasek()->SetMinSize(p.minimum);
        for (int dx : p.przesuniecia) forma->Pasek()->UserDrag(dx);
        EXPECT_EQ(forma->Lista()->Width(), p.lista);
        EXPECT_EQ(forma->Pasek()->Left(), p.lista);
        EXPECT_EQ(forma->Podglad()->Left(), p.lista + 3);
        EXPECT_EQ(forma->Podglad()->Width(), 400 - p.lista - 3);
        Application->DestroyForms();
    }
}

// The bar is made with its window's other widgets when the window is first shown, where its
// bounds put it.
TEST_F(SplitterTest, TheBarIsMadeWhenItsWindowIsFirstShown)
{
    auto* forma = Application->CreateForm<DzielonaForma>();
    EXPECT_FALSE(forma->Pasek()->HasWidget());
    EXPECT_EQ(forma->Pasek()->Left(), 120);
    forma->Show();
    Application->ProcessMessages();
    ASSERT_TRUE(forma->Pasek()->HasWidget());
    EXPECT_EQ(forma->Pasek()->Widget()->geometry(), QRect(120, 0, 3, 200));
    EXPECT_EQ(forma->Pasek()->Widget()->cursor().shape(), Qt::SplitHCursor);
}

// A disabled bar, or one that stands at no left-aligned control, moves nothing.
TEST_F(SplitterTest, ABarWithoutAControlToResizeOrDisabledMovesNothing)
{
    auto* forma = Application->CreateForm<DzielonaForma>();
    forma->Show();
    forma->Pasek()->SetEnabled(false);
    forma->Pasek()->UserDrag(50);
    EXPECT_EQ(forma->Lista()->Width(), 120);
    forma->Pasek()->SetEnabled(true);
    forma->Lista()->SetVisible(false);
    forma->Pasek()->UserDrag(50);
    EXPECT_EQ(forma->Lista()->Width(), 120);
    EXPECT_EQ(forma->Pasek()->Left(), 0);
    EXPECT_EQ(forma->Podglad()->Width(), 397);
}

} // namespace
} // namespace orvik::test
