// The screen the windows stand on is the screen service's: a window centred on the screen stands
// in the middle of the work area the service gives, whatever size and place it has.
#include "support/UiTest.h"

#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

#include <string>

namespace orvik::test {
namespace {

class ScreenTest : public UiTest {};

TEST_F(ScreenTest, AWindowCentredOnTheScreenStandsInTheMiddleOfTheWorkArea)
{
    const TRect obszary[] = {
        {0, 0, 1366, 768},
        {0, 0, 1920, 1080},
        // A desktop with panels at its left and top edges.
        {100, 40, 1100, 640},
    };
    int numer = 0;
    for (const TRect& obszar : obszary) {
        services.screen->setWorkArea(obszar);
        auto* okno = Application->CreateForm<TForm>("Form" + std::to_string(++numer));
        okno->SetPosition(poScreenCenter);
        okno->SetBounds(0, 0, 400, 300);
        okno->Show();
        Application->ProcessMessages();
        // The window's frame, whatever the platform draws, is a few pixels on each side.
        const TRect ramka = *ScreenRect(*okno);
        EXPECT_NEAR(ramka.Left + ramka.Right, obszar.Left + obszar.Right, 4) << obszar.Right << "x" << obszar.Bottom;
        EXPECT_NEAR(ramka.Top + ramka.Bottom, obszar.Top + obszar.Bottom, 4) << obszar.Right << "x" << obszar.Bottom;
    }
}

} // namespace
} // namespace orvik::test
