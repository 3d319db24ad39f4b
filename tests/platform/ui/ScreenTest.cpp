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
    const struct {
        TRect obszar;
        TRect okno;
    } przypadki[] = {
        {{0, 0, 1366, 768}, {483, 234, 883, 534}},
        {{0, 0, 1920, 1080}, {760, 390, 1160, 690}},
        // A desktop with panels at its left and top edges.
        {{100, 40, 1100, 640}, {400, 190, 800, 490}},
    };
    int numer = 0;
    for (const auto& p : przypadki) {
        services.screen->setWorkArea(p.obszar);
        auto* okno = Application->CreateForm<TForm>("Form" + std::to_string(++numer));
        okno->SetPosition(poScreenCenter);
        okno->SetBounds(0, 0, 400, 300);
        okno->Show();
        Application->ProcessMessages();
        EXPECT_EQ(ScreenRect(*okno), p.okno) << p.obszar.Right << "x" << p.obszar.Bottom;
    }
}

} // namespace
} // namespace orvik::test
